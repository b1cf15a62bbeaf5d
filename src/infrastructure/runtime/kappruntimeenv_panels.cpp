// Part of KAppRuntimeEnv: the operation panels that may show as the app starts and as it closes.

#include "infrastructure/runtime/kappruntimeenv_p.h"

#include "infrastructure/operations/operationpanels.h"
#include "tuzlite/appframework/ikappmetadata.h"

namespace {

QVariantMap versionFilter(const QVariantMap &config)
{
    const int version = config.value("oppanel_version").toInt();
    return version < 0 ? QVariantMap() : QVariantMap{{"oppanel_version", version}};
}

/// The request for the panel that the app's configuration names under \a codeKey, if it names one.
std::optional<OperationPanelRequest> lifeCyclePanel(KAppRuntimeEnv &env, const QString &codeKey,
                                                    const QString &position)
{
    const QVariantMap config = operationPanelConfig(env);
    const QString code = config.value(codeKey).toString();
    if (code.isEmpty())
        return std::nullopt;

    OperationPanelRequest request = operationPanelRequest(env, code);
    request.tipTime = OperationPanelRequest::DefaultTip;
    request.corvixFilter = versionFilter(config);
    request.payInfo = {position, request.src, env.metaData()->payConfig(), env.metaData()->payCsource()};
    return request;
}

} // namespace

// In all of these the configuration is read first, so that an app without panels never loads the library.

void KAppRuntimeEnv::onAppDoOperation_Start(const QVariantMap &)
{
    prequestCloseCorvixData();

    auto request = lifeCyclePanel(*this, "startcode", "appstart_module");
    if (AppOperationPanelMgr *panels = request ? resolveOperationPanelMgr() : nullptr) {
        request->modal = false;
        panels->showPanel(*request);
    }
}

void KAppRuntimeEnv::prequestCloseCorvixData()
{
    const QVariantMap config = operationPanelConfig(*this);
    AppOperationPanelMgr *panels = config.contains("closecode") ? resolveOperationPanelMgr() : nullptr;
    if (!panels)
        return;
    QVariantMap extra;
    if (const QString csource = metaData()->payCsource(); !csource.isEmpty())
        extra.insert("pay_source", csource);
    panels->preloadConfig({config.value("closecode").toString()}, versionFilter(config), extra);
}

bool KAppRuntimeEnv::tryShowCloseOpPanel()
{
    auto request = lifeCyclePanel(*this, "closecode", "appclose_module");
    AppOperationPanelMgr *panels = request ? resolveOperationPanelMgr() : nullptr;
    if (!panels)
        return false;
    request->appStaysOpen = false;
    request->owner = this;
    request->onResponse = [this](const QString &response, int result) { onCloseOpPanelResponsed(response, result); };
    panels->showPanel(*request);
    return true;
}

void KAppRuntimeEnv::onCloseOpPanelResponsed(const QString &, int result)
{
    const bool wasShown = result > OperationPanelRequest::NotShown;
    if (wasShown)
        d->closeOpPanelResponded = true;
    if (!wasShown || result == OperationPanelRequest::Leave)
        notifyAppQuit();
}
