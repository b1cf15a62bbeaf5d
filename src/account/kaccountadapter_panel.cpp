#include "account/kaccountadapter.h"

#include "infrastructure/operations/operationpanels.h"

bool KAccountAdapter::showUpgradePanel(const QVariantMap &payParams, QWidget *parent)
{
    const QVariantMap config = m_owner ? operationPanelConfig(*m_owner) : QVariantMap();
    const QString code = config.value("paycode").toString();
    AppOperationPanelMgr *panels = code.isEmpty() ? nullptr : resolveOperationPanelMgr();
    if (!panels)
        return false;

    OperationPanelRequest request = operationPanelRequest(*m_owner, code);
    request.tipTime = OperationPanelRequest::PayTip;
    if (parent)
        request.parent = parent;
    const auto text = [&](const char *key) { return payParams.value(key).toString(); };
    const QString component = text("component");
    request.payInfo = {text("position"), component.isEmpty() ? request.src : component, text("payconfig"),
                       text("csource")};
    if (const int version = config.value("oppanel_version").toInt(); version >= 1)
        request.corvixFilter.insert("oppanel_version", version);

    panels->showPanel(request);
    return true;
}
