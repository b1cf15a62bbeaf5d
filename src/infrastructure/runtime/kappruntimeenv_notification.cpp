// Part of KAppRuntimeEnv: the notice that the toolbox shows once the app has loaded, if the deployment has one.

#include "infrastructure/runtime/kappruntimeenv_p.h"

#include "infrastructure/launch/startinfo.h"
#include "infrastructure/operations/toolbox.h"
#include "infrastructure/runtime/runtimecollaborators.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/telemetry/kdcinfoc.h"

using AppFrameWork::VIruVididOvuzNewsMsgData;

static constexpr int MissingToolboxResult = -1;

static QString clickReason(int result)
{
    if (result & tinselbox::NotifyBlocked)
        return "block";
    return result & tinselbox::NotifyButtonClicked ? "frame_btn" : "close";
}

void KAppRuntimeEnv::showNotifyIfConfig()
{
    if (const auto &request = RuntimeCollaborators::instance().requestNotifyConfig) {
        request(this, d->appInfo.appId, [this](bool success, const QList<VIruVididOvuzNewsMsgData> &messages) {
            onGetAppNotifyConfigFinished(success, messages);
        });
    }
}

void KAppRuntimeEnv::onGetAppNotifyConfigFinished(bool success, const QList<VIruVididOvuzNewsMsgData> &messages)
{
    if (!success || messages.isEmpty())
        return;

    VIruVididOvuzNewsMsgData message = messages.first();
    message.extra.insert("appId", d->appInfo.appId);
    const auto post = [&message, appId = d->appInfo.appId](const QString &event, TelemetryFields fields) {
        fields.insert({{"id", QString::number(message.notifyMsgId)},
                       {"app", appId},
                       {"type", message.type == VIruVididOvuzNewsMsgData::Caution ? "caution" : "stop"}});
        KDcInfoC::instance()->postGeneralEvent(event, fields);
    };

    post("vas_popups_show", {{"show", "show"}, {"frame", "tab_vas"}});
    const QPointer<KAppRuntimeEnv> alive(this);
    // Without the toolbox the answer has every flag set: the notice counts as blocked, and the app quits.
    int result = MissingToolboxResult;
    if (const auto showWindow = resolveToolboxEntries().show_notify_wnd)
        result = showWindow(containerWidget(), &message, parseContainerType(d->app) == AppFrameWork::DocTaskpanel);
    if (alive && (result & tinselbox::NotifyQuitApp))
        emit onAppNotifyFocusQuitApp();
    post("vas_popups_click", {{"button", clickReason(result)}, {"frame", "uni_vas"}});
}
