#include "window/web/kbrowserdelegateimpl.h"

#include "actions/quickaccess/khalyonwebappclosehandler.h"
#include "actions/quickaccess/khalyonwebappexternalhandler.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "tuzlite/appframework/eventnames.h"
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
    auto *handler = new KHalyonWebAppCloseHandler(this, runtimeEnv());
    connect(handler, &KHalyonWebAppCloseHandler::notifyCloseResult, this, &KBrowserDelegateImpl::onNotifyCloseResult);
    if (handler->shouldCloseAtOnce()) {
        handler->deleteLater();
        answerQueryClose(true);
    }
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
    auto *handler = new KHalyonWebAppExternalHandler(this, runtimeEnv());
    if (!handler->createQuickAccess())
        handler->deleteLater();
}

void KBrowserDelegateImpl::onCreateShortcutEvent(const QVariantMap &)
{
    auto *handler = new KHalyonWebAppExternalHandler(this, runtimeEnv());
    if (!handler->createShortcut())
        handler->deleteLater();
}
