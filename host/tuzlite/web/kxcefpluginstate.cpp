/*
 * Asks KWebEngine::load() once, during construction, and keeps the answer as state.
 */
#include "tuzlite/web/kxcefpluginstate.h"

#include "tuzlite/web/kwebengine.h"

KxCefPluginState::KxCefPluginState()
    : m_state(KWebEngine::load() ? Ready : Unavailable)
{
}
