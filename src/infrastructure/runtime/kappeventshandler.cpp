#include "infrastructure/runtime/kappeventshandler.h"

#include "infrastructure/launch/launchphases.h"
#include "infrastructure/package/kapppluginwrappr.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/skin/kveyskin.h"
#include "jsapi/kveyjsapi.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikappcontainer.h"

static constexpr struct
{
    const char *event;
    const char *slot;
} BuiltInReceivers[] = {
    {AppEvent::WebBrowserCreated, "onWebClientCreated"},
    {AppEvent::UserAvatarHover, "onUserAvatarHover"},
    {AppEvent::ContainerEvent, "onContainerEvents"},
    {AppEvent::AiUpgradeHoverTmx, "onAiUpgradeHover_tmx"},
    {AppEvent::SendInfoAiUpgradeTmx, "onSendInfoAiUpgrade_tmx"},
    {AppEvent::VeltoVipClicked, "onVeltoVipClicked"},
    {AppEvent::TembroVipClicked, "onTembroVipClicked"},
    {AppEvent::SuperVipClicked, "onSuperVipClicked"},
    {AppEvent::UpgradClicked, "onUpgradClicked"},
    {AppEvent::ExpireClieked, "onExpireClieked"},
    {AppEvent::UserPanelLoginClicked, "onUserPanelLoginClicked"},
    {AppEvent::WebLoaded, "onWebLoadFinished"},
    {AppEvent::RetailQueryOverage, "onRetailQueryOverage"},
    {AppEvent::RetailRecharge, "onRetailRechargeClicked"},
    {AppEvent::RetailOpenDetail, "onRetailOpenDetail"},
    {AppEvent::VipLogoClicked, "onVipLogoClicked"},
    {AppEvent::UserPanelBtnUpgrade, "onUpgradClickedEx"},
    {AppEvent::AppMainWindowReady, "onAppMainWindowReady"},
    {AppEvent::RegisterBrowserIdAppEnv, "onRegisterAppEnv"},
    {AppEvent::OpPanelActionFinished, "onAppActionFinished"},
    {AppEvent::TriggerFeedback, "onFeedBackClicked"},
};

KAppEventsHandler::KAppEventsHandler(KAppRuntimeEnv *env)
    : QObject(env)
    , m_runtimeEnv(env)
    , m_appInfo(env ? env->getAppInfo() : AppFrameWork::AppInfo())
{
    if (const KVeySkin *skin = KFrameworkEnv::instance().getSkin())
        connect(skin, &KVeySkin::skinChanged, this, &KAppEventsHandler::onSkinChanged);
    for (const auto &receiver : BuiltInReceivers)
        registerEvent(receiver.event, this, receiver.slot);
}

bool KAppEventsHandler::registerEvent(const QString &name, QObject *receiver, const QString &method)
{
    const QByteArray slot = method.toLatin1();
    if (!receiver || slot.isEmpty()
        || receiver->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(slot + "(QVariantMap)")) < 0) {
        return false;
    }

    const auto [first, last] = qAsConst(m_subscriptions).equal_range(name);
    if (std::none_of(first, last,
                     [&](const EventSubscription &s) { return s.receiver == receiver && s.method == slot; }))
        m_subscriptions.insert(name, {receiver, slot});
    return true;
}

bool KAppEventsHandler::transferEvents(const QString &name, const QVariantMap &payload)
{
    // A copy, because a receiver may subscribe others, or end the app and this bus with it.
    const QList<EventSubscription> subscriptions = m_subscriptions.values(name);
    for (const EventSubscription &subscription : subscriptions) {
        if (subscription.receiver)
            QMetaObject::invokeMethod(subscription.receiver, subscription.method, Q_ARG(QVariantMap, payload));
    }
    return !subscriptions.isEmpty();
}

int KAppEventsHandler::liveSubscribers(const QString &name) const
{
    const auto [first, last] = m_subscriptions.equal_range(name);
    return int(std::count_if(first, last, [](const EventSubscription &s) { return !s.receiver.isNull(); }));
}

void KAppEventsHandler::setAppContainer(AppFrameWork::IKAppContainer *container)
{
    if (container)
        m_containerWidget = container->getWidget();
}

void KAppEventsHandler::postGeneralEvent(const QString &name, const QVariantMap &fields)
{
    QHash<QString, QString> texts;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        texts.insert(it.key(), it.value().toString());
    if (!texts.isEmpty() && m_runtimeEnv)
        m_runtimeEnv->collectData(name, texts);
}

void KAppEventsHandler::reportStartTiming(QVariantMap &params, const QString &source, KAppObj *app, int kind)
{
    reportLaunchPhases(params, source, app, kind);
}

// The bus's own wiring of the app's life: the page's injected script, the browser's id, the skin.

// Subscribed only so that the event always counts as delivered.
void KAppEventsHandler::onWebClientCreated(const QVariantMap &) {}

void KAppEventsHandler::onWebLoadFinished(const QVariantMap &)
{
    KAppPluginWrappr *package = m_runtimeEnv->getPlugin();
    const QString script = package ? package->injectJsProvider() : QString();
    if (KVeyJsApi *api = m_runtimeEnv->api(); api && !script.isEmpty())
        api->invokeJs(script);
    reportStartTiming(m_runtimeEnv->startParams(), m_runtimeEnv->getAppStartInfo().src, m_runtimeEnv->getApp(),
                      IndependentWebLaunch);
}

void KAppEventsHandler::onAppMainWindowReady(const QVariantMap &)
{
    m_runtimeEnv->requestCorvix(false);
}

void KAppEventsHandler::onRegisterAppEnv(const QVariantMap &payload)
{
    KFrameworkEnv::instance().registerJsApiAppEnvMap(payload.value("browserId").toInt(), m_runtimeEnv);
}

void KAppEventsHandler::onSkinChanged()
{
    const KVeySkin *skin = KFrameworkEnv::instance().getSkin();
    transferEvents(AppEvent::SkinChanged, {{"name", skin ? skin->currentSkinName() : QString()}});
}
