// Part of KAppEventsHandler: the receivers that lead to a privilege page, a pay dialog or an offer.

#include "account/accountlayer.h"
#include "account/layer/kaccountwraper.h"
#include "account/paysource.h"
#include "infrastructure/operations/operationpanels.h"
#include "infrastructure/operations/toolbox.h"
#include "infrastructure/runtime/kappeventshandler.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "tuzlite/appframework/ikappmetadata.h"
#include "tuzlite/operations/kgrantwell.h"
#include "tuzlite/telemetry/kdcinfoc.h"

namespace {

constexpr char BadgePosition[] = "titlebar_icon";
constexpr char UpgradePosition[] = "titlebar_upgrade";
constexpr char VipOffer[] = "pc_vip";
constexpr char SuperVipOffer[] = "pc_svip";

QVariantMap retailConfig(KAppRuntimeEnv *env)
{
    return env->metaDataMap().value("retail").toMap();
}

/// The app's own offer under \a key when it is in retail mode and has one.
QString retailOffer(KAppRuntimeEnv *env, const char *key, const char *fallback)
{
    const QVariantMap retail = retailConfig(env);
    const QString offer = retail.value("retailMode").toBool() ? retail.value(key).toString() : QString();
    return offer.isEmpty() ? fallback : offer;
}

void reportRetailClick(KAppRuntimeEnv *env, const QString &buttonName)
{
    env->collectData("vas_retail_click", TelemetryFields{{"button_name", buttonName}});
}

} // namespace

void KAppEventsHandler::sell(const QVariant &position, const QString &payConfig)
{
    const QVariantMap query{{"position", position}, {"payconfig", payConfig}, {"csource", paySource(*m_runtimeEnv)}};
    openPayDialog(m_appInfo.appId, m_appInfo.src, query, m_containerWidget);
}

void KAppEventsHandler::showMembership(bool isMember, const QString &payConfig)
{
    if (isMember)
        openPrivilegePage(m_runtimeEnv->metaDataMap().value("privDescUrl").toString());
    else
        sell(BadgePosition, payConfig);
}

// --- Memberships

void KAppEventsHandler::onVeltoVipClicked(const QVariantMap &)
{
    showMembership(isVeltoVip(), retailOffer(m_runtimeEnv, "retailVipPayConfig", VipOffer));
}

void KAppEventsHandler::onTembroVipClicked(const QVariantMap &)
{
    showMembership(isTembroVip(), VipOffer);
}

void KAppEventsHandler::onSuperVipClicked(const QVariantMap &)
{
    showMembership(isSuperVip(), retailOffer(m_runtimeEnv, "retailSvipPayConfig", SuperVipOffer));
}

void KAppEventsHandler::onUpgradClicked(const QVariantMap &)
{
    sell(UpgradePosition, retailOffer(m_runtimeEnv, "retailVipPayConfig", VipOffer));
}

void KAppEventsHandler::onExpireClieked(const QVariantMap &)
{
    sell(UpgradePosition, isSuperVip() ? SuperVipOffer : VipOffer);
}

void KAppEventsHandler::onVipLogoClicked(const QVariantMap &payload)
{
    _jumpAction(payload);
}

void KAppEventsHandler::onUpgradClickedEx(const QVariantMap &payload)
{
    _jumpAction(payload);
}

// --- Retail privileges

void KAppEventsHandler::onRetailOpenDetail(const QVariantMap &)
{
    reportRetailClick(m_runtimeEnv, "timing");
    if (const auto showDialog = resolveToolboxEntries().show_retailinfo_dialog)
        showDialog(m_containerWidget, this, retailConfig(m_runtimeEnv).value("retailDetail").toMap());
}

void KAppEventsHandler::onRetailQueryOverage(const QVariantMap &payload)
{
    const QString partner = payload.value("partner", retailConfig(m_runtimeEnv).value("retailPartner")).toString();
    auto *receiver = payload.value("receiver").value<QObject *>();
    if (!isAccountLoggedIn() || partner.isEmpty() || !receiver)
        return;

    const QString slot = payload.value("slots").toString();
    const QByteArray signature = QMetaObject::normalizedSignature(slot.toLatin1() + "(int,QString)");
    if (receiver->metaObject()->indexOfMethod(signature) >= 0)
        KAccountWraper::instance()->requestPartnerPrivilegeInfo(partner, receiver, slot);
}

void KAppEventsHandler::onRetailRechargeClicked(const QVariantMap &payload)
{
    const QVariant position = payload.value("position");
    const QVariantMap detail = retailConfig(m_runtimeEnv).value("retailDetail").toMap();
    KPrivilegePayInfo payInfo;
    KGrantwell::getPayInfo(position.toString(), detail.value("privilege-id").toString(), payInfo);

    const QPointer<KAppRuntimeEnv> env = m_runtimeEnv;
    sell(position, payInfo.payConfig);
    if (env)
        reportRetailClick(env, position.toString());
}

// --- The offer after a finished action

void KAppEventsHandler::onAppActionFinished(const QVariantMap &payload)
{
    const AppFrameWork::IKAppMetaData *meta = m_runtimeEnv->metaData();
    if (!meta)
        return;

    const QVariantMap config = operationPanelConfig(*m_runtimeEnv);
    QString code = payload.value("finishedcode").toString();
    if (code.isEmpty())
        code = config.value("finishedcode").toString();
    AppOperationPanelMgr *manager = code.isEmpty() ? nullptr : resolveOperationPanelMgr();
    if (!manager)
        return;

    const QString component = payload.value("component").toString();
    OperationPanelRequest request = operationPanelRequest(*m_runtimeEnv, code);
    request.tipTime = OperationPanelRequest::DefaultTip;
    request.payInfo = {"complete_module", component.isEmpty() ? request.src : component, meta->payConfig(),
                       meta->payCsource()};
    if (const int version = config.value("oppanel_version").toInt(); version > 0)
        request.corvixFilter.insert("oppanel_version", version);
    request.owner = payload.value("receiver").value<QObject *>();
    request.onResponse = payload.value("panelResponse").value<oppanel::OperationPanelResponse>();
    manager->showPanel(request);
}
