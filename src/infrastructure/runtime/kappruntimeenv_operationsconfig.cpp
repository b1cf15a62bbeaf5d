// Part of KAppRuntimeEnv: fetching the operations configuration. The account layer shows it in the window.

#include "infrastructure/runtime/kappruntimeenv_p.h"

#include "infrastructure/runtime/runtimecollaborators.h"
#include "tuzlite/appframework/ikaccountadapter.h"
#include "tuzlite/appframework/ikappmetadata.h"
#include "tuzlite/operations/kgrantwell.h"
#include "vorn/config/cmvx.h"
#include "vorn/config/deployment.h"

#include <QJsonArray>

namespace {

constexpr char Position[] = "pc_framework_panel";
constexpr char FrameCodeKey[] = "frame_channelcode";

QString deploymentCode(const char *name, const char *fallback)
{
    return vorn::deployment::value("corvixCodes").toObject().value(name).toString(fallback);
}

QString defaultCode()
{
    return deploymentCode("default", "pc_panel");
}

/// Its answer is not an operations map, but the list of the apps that use VIP cards.
QString configSheetCode()
{
    return deploymentCode("configSheet", "pc_framework_card_config");
}

QString operationsCode(const QString &frameChannelCode)
{
    return frameChannelCode.isEmpty() ? defaultCode() : frameChannelCode;
}

/// The first complete entry of the sheet that lists the app; empty when there is none.
QJsonObject sheetEntry(const QJsonObject &sheet, const QString &appId)
{
    const QJsonArray categories = sheet.value("categoryList").toArray();
    for (const QJsonValue &category : categories) {
        const QJsonObject entry = category.toObject();
        if (entry.contains(FrameCodeKey) && entry.contains(KAppRuntimeEnv::PanelCodeKey)
            && entry.value("applist").toArray().contains(appId))
            return entry;
    }
    return {};
}

} // namespace

QString KAppRuntimeEnv::getCorvixCode()
{
    const QString ownCode = metaDataMap().value("corvix").toString();
    if (!ownCode.isEmpty())
        return ownCode;
    if (!vorn::cmvx::support("AppVeyFrameworkSupportVipCard"))
        return defaultCode();
    return d->configSheetArrived ? operationsCode(d->frameChannelCode) : configSheetCode();
}

const QVariantMap &KAppRuntimeEnv::corvixValue() const
{
    return d->corvixConfig;
}

bool KAppRuntimeEnv::isVipCardMod() const
{
    return !d->frameChannelCode.isEmpty();
}

void KAppRuntimeEnv::requestCorvix(bool refresh)
{
    if (!getAccount()->isLogin())
        return onCorvixConfigDataArrived(CorVixStatus::SignedOut, {});

    const QString code = getCorvixCode();
    const auto receiver = code == configSheetCode() ? &KAppRuntimeEnv::onConfigSheetDataArrived
                                                    : &KAppRuntimeEnv::onCorvixConfigDataArrived;
    const auto onAnswer = [this, receiver](auto status, const auto &data) { (this->*receiver)(status, data); };
    KGrantwell::getCorVixConfigAsync(code, Position, this, onAnswer, refresh);
}

void KAppRuntimeEnv::onConfigSheetDataArrived(CorVixStatus, const QList<QJsonObject> &data)
{
    const QJsonObject entry = sheetEntry(data.value(0), getAppInfo().appId);
    if (!entry.isEmpty()) {
        d->frameChannelCode = entry.value(FrameCodeKey).toString();
        d->panelChannelCode = entry.value(PanelCodeKey).toString();
    }
    d->configSheetArrived = true;

    const auto onAnswer = [this](auto status, const auto &data) { onCorvixConfigDataArrived(status, data); };
    KGrantwell::getCorVixConfigAsync(operationsCode(d->frameChannelCode), Position, this, onAnswer);
}

void KAppRuntimeEnv::onCorvixConfigDataArrived(CorVixStatus, const QList<QJsonObject> &data)
{
    QVariantMap config = data.value(0).toVariantMap();
    config.insert(PanelCodeKey, d->panelChannelCode);
    d->corvixConfig = config;

    const auto &show = RuntimeCollaborators::instance().showOperationsConfig;
    if (show && show(this, config))
        dcCorvixshow();
}

void KAppRuntimeEnv::doCorvixPrequest()
{
    prequestCloseCorvixData();
}

QMap<QString, QString> KAppRuntimeEnv::corvixReportFields()
{
    const AppFrameWork::IKAppMetaData *meta = metaData();
    return {
        {"csource", meta ? meta->payCsource() : QString()},
        {"appname", getAppStartInfo().appId},
        {"source", getAppStartInfo().src},
        {"plugin_version", meta ? meta->stringValue("pluginversion") : QString()},
    };
}

void KAppRuntimeEnv::dcCorvixshow()
{
    KGrantwell::collectCorvixShow(getCorvixCode(), corvixReportFields());
}
