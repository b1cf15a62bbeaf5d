// Part of KAppRuntimeEnv: events to the page and to the bus, the close and end of the app, the account's changes.

#include "infrastructure/runtime/kappruntimeenv_p.h"

#include "infrastructure/launch/launchphases.h"
#include "infrastructure/launch/launchtimetracker.h"
#include "infrastructure/package/kapppluginwrappr.h"
#include "infrastructure/runtime/kappeventshandler.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/util/logline.h"
#include "jsapi/kveyjsapi.h"
#include "tuzlite/account/kaccountsdkproxy.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikbrowserdelegate.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "tuzlite/telemetry/kxloggerlite.h"
#include "tuzlite/util/jsonhelper.h"
#include "vorn/config/cmvx.h"

#include <QWidget>

#include <utility>

static bool isAccountSdkSwitching()
{
    KCoreApplication *application = KCoreApplication::instance();
    pelacct::KAccountSdkProxy *sdk = application ? application->getAccountSDK() : nullptr;
    return sdk && sdk->isSwitching();
}

void KAppRuntimeEnv::transferEvent(const QString &name, const QVariantMap &map)
{
    const QString pageEvent = map.value("event").toString();
    if (!pageEvent.isEmpty() && pageListensFor(pageEvent))
        d->api->broadcastEvent(pageEvent, JsonHelper::variantMapSerialize(map));
    else if (d->eventsHandler)
        d->eventsHandler->transferEvents(name, map);
}

void KAppRuntimeEnv::transferEvents(const QString &name, const QString &args)
{
    if (d->eventsHandler)
        d->eventsHandler->transferEvents(name, {{"args", args}});
}

bool KAppRuntimeEnv::registEventsHandler(const QString &name, QObject *receiver, const char *method)
{
    return method && receiver && d->eventsHandler && d->eventsHandler->registerEvent(name, receiver, method);
}

bool KAppRuntimeEnv::pageListensFor(const QString &name) const
{
    return d->api && d->api->isEventListenerAdded(name);
}

void KAppRuntimeEnv::dispatchToPage(const QString &name, const QVariantMap &map)
{
    QJsonObject payload = QJsonObject::fromVariantMap(map);
    payload.insert("code", 0);
    d->api->dispatchEvent(name, JsonHelper::convertQJsonToString(payload),
                          KFrameworkEnv::instance().getBrowserIdByAppEnv(this));
}

void KAppRuntimeEnv::notifyAppShow(const QVariantMap &map)
{
    if (!pageListensFor(PageEvent::AppShow))
        return;
    logInfo("KAppRuntimeEnv::notifyAppShow", "Jsapi has listened appshow event.", {{"appId", d->startInfo.appId}});
    dispatchToPage(PageEvent::AppShow, map);
}

void KAppRuntimeEnv::onWebBrowserPageChanged(int page)
{
    const auto log = [](const QString &text) { KxLoggerLite::writeInfo("KAppRuntimeEnv", text); };
    const bool isWebPage = page == appframework::PG_WebPane;

    d->pageType = page;
    log("start onWebBrowserPageChanged.");
    log(QString("onWebBrowserPageChanged : page = %1.").arg(page));
    log(QString("onWebBrowserPageChanged : page == appframework::PG_WebPane ->%1.").arg(isWebPage ? "true" : "false"));

    if (isWebPage)
        d->launchTimes.mark(LaunchTimeTracker::WebPageShown);
    markLaunchStep(d->startInfo.params, d->app, WebBrowserReadyStep);
    log("end onWebBrowserPageChanged.");
}

bool KAppRuntimeEnv::queryClose(const QVariantMap &map)
{
    // The id is copied: a receiver that asks the user runs an event loop, and the app may end in it.
    const auto logRefusal = [appId = d->startInfo.appId](const QString &who, const QString &reason) {
        logInfo("KAppRuntimeEnv::queryClose",
                QString("%1 has listened queryClose event, close action abort. appId: %2. reason.%3")
                    .arg(who, appId, reason));
    };

    if (d->pageType == appframework::PG_WebPane && pageListensFor(PageEvent::QueryClose)) {
        logRefusal("Jsapi", PageEvent::QueryClose);
        dispatchToPage(PageEvent::QueryClose, map);
        return false;
    }
    if (d->eventsHandler && d->eventsHandler->transferEvents(AppEvent::QueryClose, map)) {
        logRefusal("App", AppEvent::QueryClose);
        return false;
    }
    if (d->pluginLoaded && !d->closeOpPanelResponded && tryShowCloseOpPanel()) {
        logRefusal("App", "tryShowCloseOpPanel");
        return false;
    }
    enterStage(Stage::Closing);
    return true;
}

void KAppRuntimeEnv::notifyAppQuit()
{
    logInfo("KAppRuntimeEnv::notifyAppQuit", "App notify framework to quit.", {{"appId", d->startInfo.appId}});
    quitApp();
}

void KAppRuntimeEnv::quitApp()
{
    d->quitRequested = true;
    enterStage(Stage::Closing);
    transferEvent(AppEvent::DoClose, {});
}

void KAppRuntimeEnv::onAboutToQuit()
{
    logInfo("KAppRuntimeEnv::onAboutToQuit", "Container destroyed, framework about to quit.",
            {{"appId", d->startInfo.appId}});
    d->container = nullptr;
    enterStage(Stage::Ended);
    if (qApp)
        qApp->removeEventFilter(this);
    if (d->appCalls > 0)
        d->endAfterAppCall = true;
    else
        end();

    using Tracker = LaunchTimeTracker;
    static constexpr LaunchSpan Spans[] = {
        {"plugin_load", Tracker::LoadStarted, Tracker::ClientViewCreated},
        {"weburl_load", Tracker::ClientViewCreated, Tracker::WebPageShown},
        {"app_life", Tracker::WindowShown},
    };
    static_assert(LaunchSpan::runForwards(Spans));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QMap<QString, QString> times;
    for (const LaunchSpan &span : Spans)
        times.insert(span.field, span.measure(d->launchTimes, now));
    collectData("vas_vortal_apptime", times);
}

void KAppRuntimeEnv::end()
{
    if (KAppPluginWrappr *package = getPlugin())
        package->destroy({});
    deleteLater();
}

void KAppRuntimeEnv::beginAppCall()
{
    if (d->appCalls++ > 0)
        return;
    d->heldWindow = containerWidget();
    if (d->heldWindow)
        d->heldWindow->installEventFilter(this);
}

void KAppRuntimeEnv::endAppCall()
{
    // Called from where the app's call was made, so that the deletion waits for the loop that made the call.
    if (--d->appCalls > 0)
        return;
    const QPointer<QWidget> window = std::exchange(d->heldWindow, nullptr);
    if (window)
        window->removeEventFilter(this);
    if (std::exchange(d->windowDeletionAsked, false) && window) {
        // The call may have been made deep in the window's own code, as a page's load is, which goes on after it
        // returns; so the window goes later, as it asked to, and the app ends now, as it would with the window.
        disconnect(window, &QObject::destroyed, this, &KAppRuntimeEnv::onAboutToQuit);
        window->deleteLater();
        onAboutToQuit();
    } else if (std::exchange(d->endAfterAppCall, false)) {
        end();
    }
}

bool KAppRuntimeEnv::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::DeferredDelete && d->appCalls > 0 && watched == d->heldWindow) {
        if (!std::exchange(d->windowDeletionAsked, true))
            logInfo("KAppRuntimeEnv::eventFilter",
                    "App window closed while the app's code runs, kept until it returns.",
                    {{"appId", d->startInfo.appId}});
        return true;
    }
    if (event->type() == QEvent::Quit && watched == qApp)
        logInfo("KAppRuntimeEnv::eventFilter", "Indepedent app about to process Quit event.");
    return false;
}

void KAppRuntimeEnv::onLoginInfoChanged()
{
    if (d->quitRequested)
        return;

    const bool switchable = d->app && d->app->value("appFrameworkSetting.miniProgram.account.switchable").toBool();
    if (isAccountSdkSwitching() && d->startInfo.params.value("openapp").toBool() && !switchable) {
        logInfo("KAppRuntimeEnv::onLoginInfoChanged", "Account switched, open app is to be closed.",
                {{"appId", d->startInfo.appId}});
        collectData("vas_tabapp_closebyaccountswitching", {{"appid", d->startInfo.appId}});
        if (d->api)
            d->api->removeEventListener(PageEvent::QueryClose);
        quitApp();
    }

    requestCorvix(false);
    if (vorn::cmvx::isTmxVersion())
        changeUpgradeTxt();
}

void KAppRuntimeEnv::onPrivilegeInfoChanged()
{
    if (vorn::cmvx::isTmxVersion())
        changeUpgradeTxt();
    else
        requestCorvix(false);
}
