#pragma once

#include "quorvane_global.h"
#include "tuzlite/script/ijsextentionobject.h"
#include "tuzlite/script/kjcunknownwarp.h"

/// What every native script object has: its references, and the owner and flags that it keeps for the core.
class QUORVANE_EXPORT KJCExtentionObjBase : public KJCUnknownWarp<IJSExtentionObject>
{
public:
    void *GetOwner() override { return m_owner; }
    void OnOwnerAttached() override {}
    void SetOwner(void *owner) override { m_owner = owner; }
    void GetFlags(quint32 *flags) override;
    void SetFlags(quint32 flags) override { m_flags = flags; }

protected:
    /// Fills \a cache, which starts negative, from the core's allocator. E_FAIL while there is no core.
    static int cachedClassId(int &cache);
    /// Tells the core that a call or read has ended with \a status, and returns that; E_FAIL when there is no core.
    static HRESULT afterCall(HRESULT status, const JSContextEnv &context, KJSVariant &result, JSApiObject *object);

private:
    void *m_owner = nullptr;
    quint32 m_flags = 0;
};

/// Hands \a object, with the caller's reference, to the core as \a result. E_FAIL when there is no core.
HRESULT bindScriptObject(IJSExtentionObject *object, KJSVariant &result, void *owner = nullptr);
