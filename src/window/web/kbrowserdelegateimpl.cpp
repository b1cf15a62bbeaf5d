#include "window/web/kbrowserdelegateimpl.h"

#include "infrastructure/runtime/eventnames.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "tuzlite/appframework/ikappcontainer.h"

KBrowserDelegateImpl::KBrowserDelegateImpl(KAppRuntimeEnv *env)
    : KBrowserDelegateBase(env)
{
    if (!env)
        return;
    env->registEventsHandler(AppEvent::QueryClose, this, "onQueryCloseEvent");
    env->registEventsHandler(AppEvent::CreateShortcut, this, "onCreateShortcutEvent");
    env->registEventsHandler(AppEvent::CreateQuickAccess, this, "onCreateQuickAccessEvent");
}

void KBrowserDelegateImpl::createBrowser(QWidget *containerWidget, QWidget **, int)
{
    registerWebPackage();
    followPagesOf(containerWidget);
}

void KBrowserDelegateImpl::onQueryCloseEvent(const QVariantMap &)
{
    answerQueryClose(true); // PENDING: the close handler
}

void KBrowserDelegateImpl::onNotifyCloseResult(bool allowed)
{
    if (QObject *handler = sender())
        handler->deleteLater();
    answerQueryClose(allowed);
}

void KBrowserDelegateImpl::answerQueryClose(bool allowed)
{
    if (AppFrameWork::IKAppContainer *container = runtimeEnv() ? runtimeEnv()->getAppContianer() : nullptr)
        container->answerQueryClose(allowed);
}

void KBrowserDelegateImpl::onCreateQuickAccessEvent(const QVariantMap &)
{
    // PENDING: the external handler
}

void KBrowserDelegateImpl::onCreateShortcutEvent(const QVariantMap &)
{
    // PENDING: the external handler
}
