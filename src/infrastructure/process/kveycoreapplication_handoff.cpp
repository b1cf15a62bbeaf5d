// Part of KVeyCoreApplication: how a later launch of an app reaches the process that runs it.

#include "infrastructure/launch/launchresult.h"
#include "infrastructure/launch/runmonitor.h"
#include "infrastructure/package/kapppluginwrappr.h"
#include "infrastructure/process/hostchannel.h"
#include "infrastructure/process/kveycoreapplication_p.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/util/logline.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikappcontainer.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/util/jsonhelper.h"
#include "vorn/ipc/localsocket.h"
#include "vorn/ipc/packagewords.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

using AppFrameWork::IKAppContainer;

namespace {

constexpr int HandOffRetryMs = 10;

enum class HandOff { Done, BecameFirst, Failed, TooLarge };

/// The holder of the app's lock may not be listening yet, or not any more, so this tries for a while. A message that
/// is too large is not offered: the app is taken over if its holder has gone, and refused otherwise.
HandOff handOff(const QString &appId, const QString &message)
{
    // Measured as on every road, though the launcher's channel carries it in UTF-16.
    const bool fits = message.toUtf8().size() <= vorn::localsocket::MaxMessageBytes;
    const QDeadlineTimer deadline(vorn::localsocket::timeout());
    while (!fits || !sendTextToHost(message)) {
        // A second spare has nothing to hand over.
        if (!hasHostChannel() || appId.isEmpty())
            break;
        if (KFrameworkEnv::instance().holdApp(appId))
            return HandOff::BecameFirst;
        if (!fits)
            return HandOff::TooLarge;
        if (deadline.hasExpired())
            return HandOff::Failed;
        QThread::msleep(HandOffRetryMs);
    }
    return HandOff::Done;
}

} // namespace

bool KVeyCoreApplication::checkSingleInstance(const AppFrameWork::AppStartInfo &info)
{
    if (!KFrameworkEnv::instance().firstInstance(info.appId)) {
        QVariantMap launch = info.params;
        launch.insert("src", info.src);
        const QString message = JsonHelper::convertVariantToString(launch);
        const HandOff result = handOff(info.appId, message);
        if (result == HandOff::Failed)
            reportFailureToHost(vorn::localsocket::noAnswerText(info.appId));
        if (result == HandOff::TooLarge)
            reportFailureToHost(vorn::localsocket::tooLargeText(info.appId, message.toUtf8().size()));
        if (result != HandOff::BecameFirst)
            return false;
    }
    registerHostReceiver(this);
    return true;
}

std::optional<QStringList> KVeyCoreApplication::packageProblems() const
{
    const KAppPluginWrappr *plugin = d->currentApp ? d->currentApp->getPlugin() : nullptr;
    return plugin ? plugin->packageProblems() : std::nullopt;
}

// The sockets are open a few passes of the event loop before the app's Initialize has subscribed to anything.
void KVeyCoreApplication::deliverEarlyLaunches()
{
    d->appLoadFinished = true;
    if (const std::optional<QStringList> problems = packageProblems())
        reportPackageProblemsToHost(*problems);
    for (const auto &deliver : std::exchange(d->earlyLaunches, {})) {
        if (d->currentApp)
            deliver();
    }
}

void KVeyCoreApplication::onIpcMessage(const QString &message)
{
    constexpr char Operation[] = "KVeyCoreApplication::onIpcMessage";
    if (!d->appLoadFinished && !d->info.appId.isEmpty()) {
        d->earlyLaunches.append([this, message] { onIpcMessage(message); });
        return;
    }
    logInfo(Operation, "Indepedent app received ipc message.", {{"msg", message}});
    if (!d->currentApp)
        return;

    const QJsonDocument document = QJsonDocument::fromJson(message.toUtf8());
    if (document.isObject()) {
        QVariantMap reportState;
        for (const char *key : {"sessionid", "lastoperation", "timestamp"}) {
            if (document.object().contains(key))
                reportState.insert(key, document.object().value(key).toVariant().toString());
        }
        reportRunMonitor(reportState, d->info.appId, Operation, launchResultText(LaunchResult::LaunchEnd), {});
    }

    // Each receiver may close the app.
    if (d->currentApp->getAppContianer()) {
        const KAppObj *app = getAppMgr()->getApp(d->info.appId);
        const int windowState = app ? app->record().windowState() : 0;
        d->currentApp->transferEvents(AppEvent::UpdateLaunchSrc, message);
        if (IKAppContainer *container = d->currentApp ? d->currentApp->getAppContianer() : nullptr)
            container->showContainer(windowState);
    }
    if (d->currentApp && !message.isEmpty())
        d->currentApp->transferEvents(AppEvent::SecondInstance, message);
}

void KVeyCoreApplication::onAppIpcMessage(const QString &message)
{
    constexpr char Operation[] = "KVeyCoreApplication::onAppIpcMessage";
    if (!d->currentApp) {
        traceLog("the adapter is empty", Operation);
        d->appListener->refuseMessage();
        return;
    }
    traceLog(message, Operation);

    const LaunchRequest request = LaunchRequest::fromJson(message);
    const QString appId = d->currentApp->getAppInfo().appId;
    if (request.app != appId) {
        traceLog(QString("ipc app is %1 and the instance app is %2").arg(request.app, appId), Operation);
        d->appListener->refuseMessage();
        return;
    }
    if (!d->appLoadFinished) {
        d->earlyLaunches.append([this, message] { onAppIpcMessage(message); });
        return;
    }
    // The launcher names them where the user launched the app, without reading the package again.
    if (const std::optional<QStringList> problems = packageProblems())
        d->appListener->answerWith(vorn::localsocket::packageWords(*problems));
    if (IKAppContainer *container = d->currentApp->getAppContianer())
        container->showContainer(IKAppContainer::ShowNormal);
    if (d->currentApp)
        d->currentApp->transferEvents(AppEvent::SecondInstance, JsonHelper::variantMapSerialize(request.parameters()));
}
