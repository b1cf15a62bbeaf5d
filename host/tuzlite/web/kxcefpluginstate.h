#pragma once

#include "tuzlite/tuzlite_global.h"

/// Tells whether the browser component can be used. Making one loads the component.
class TUZLITE_EXPORT KxCefPluginState
{
public:
    enum State { Unavailable = 0, Ready = 1 };

    KxCefPluginState();

    State state() const { return m_state; }

private:
    State m_state;
};
