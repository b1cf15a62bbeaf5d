#pragma once

#include "tuzlite/script/kjsvariant.h"

/// A function of a page's script. While native code holds it, the same function always arrives as the same object.
class IJSFunction : public IUnknown
{
public:
    static constexpr QUuid iid{0x5e8c45a0, 0xd10e, 0x4000, 0x91, 0x35, 0x20, 0xc4, 0x36, 0x24, 0x10, 0xdc};

    enum class Timing {
        Soonest, ///< before the page's native call returns, if it is making one
        Queued,  ///< after the page's running script has ended
    };

    /// Does nothing and returns E_FAIL once the page is gone. GUI thread only.
    virtual HRESULT call(const KJSVariantList &arguments, Timing timing = Timing::Soonest) = 0;
};
