/*
 * Turns two script calls from a tab's page into app events without data. Both go through
 * request(), which answers at once and does not wait for an outcome.
 */
#include "plugins/tinselweb/tabscripthandler.h"

#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikappruntimeenv.h"
#include "tuzlite/web/bridge/kxwebviewasynjsobject.h"
#include "tuzlite/web/bridge/kxwebviewjscontext.h"

TabScriptHandler::TabScriptHandler(KxWebViewAsynJSObject *root, AppFrameWork::IKAppRuntimeEnv *env)
    : KxWebViewJSApiHandler(root, root)
    , m_env(env)
{
}

void TabScriptHandler::createQuickAccess(KxWebViewJSContext &context)
{
    request(AppEvent::CreateQuickAccess, context);
}

void TabScriptHandler::createShortcut(KxWebViewJSContext &context)
{
    request(AppEvent::CreateShortcut, context);
}

void TabScriptHandler::request(const QString &event, KxWebViewJSContext &context)
{
    // False once the environment has been destroyed; the guarded pointer is null by then.
    context.result()["result"] = !m_env.isNull();
    if (m_env)
        m_env->transferEvent(event, {});
}
