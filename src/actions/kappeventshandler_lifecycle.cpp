// Part of KAppEventsHandler: the receivers that pass on what happens in an app's life.

#include "infrastructure/runtime/kappeventshandler.h"

#include "infrastructure/launch/launchphases.h"
#include "infrastructure/package/kapppluginwrappr.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/skin/kveyskin.h"
#include "jsapi/kveyjsapi.h"
#include "tuzlite/appframework/eventnames.h"

// Subscribed only so that the event always counts as delivered.
void KAppEventsHandler::onWebClientCreated(const QVariantMap &) {}

void KAppEventsHandler::onWebLoadFinished(const QVariantMap &)
{
    // A missing package, a missing API object or an empty script skips only the injection; the
    // start timing is reported in each case.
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
    // A payload without a usable "browserId" registers the environment under 0, which is what
    // toInt() returns then.
    KFrameworkEnv::instance().registerJsApiAppEnvMap(payload.value("browserId").toInt(), m_runtimeEnv);
}

void KAppEventsHandler::onSkinChanged()
{
    // There may be no skin object; the event still goes out, with an empty name.
    const KVeySkin *skin = KFrameworkEnv::instance().getSkin();
    transferEvents(AppEvent::SkinChanged, {{"name", skin ? skin->currentSkinName() : QString()}});
}

void KAppEventsHandler::onSendInfoAiUpgrade_tmx(const QVariantMap &payload)
{
    // The name is fixed, and only the action comes from the payload; it is an empty string when
    // the payload has none.
    const QMap<QString, QString> fields{{"name", "upgrade"}, {"action", payload.value("action").toString()}};
    m_runtimeEnv->collectData("vas_vortal_titlebar", fields);
}
