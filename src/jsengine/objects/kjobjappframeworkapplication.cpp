#include "jsengine/objects/kjobjappframeworkapplication.h"

#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "jsapi/kveyjsapi.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/script/kjsonvalue.h"

#include <utility>

namespace {

const char EventNameKey[] = "eventName";
const char NoEventName[] = "empty eventName";

/// The script root of the calling app. When there is none the call has been refused.
KVeyJsApi *pageRootOrRefuse(const JSCall &call)
{
    KAppRuntimeEnv *app = call.app();
    KVeyJsApi *root = app ? app->api() : nullptr;
    if (!root)
        call.refuse(app ? "veyapi is null" : Refusal::NoApp);
    return root;
}

/// The options of an event call, and the event that they name. When either is missing the call has been refused.
std::optional<std::pair<QVariantMap, QString>> eventOrRefuse(const JSCall &call)
{
    const auto options = call.options();
    if (!options) {
        call.refuse(Refusal::NoJson);
        return std::nullopt;
    }
    const QString name = options->value(EventNameKey).toString();
    if (name.isEmpty()) {
        call.refuse(NoEventName);
        return std::nullopt;
    }
    return std::pair(*options, name);
}

} // namespace

void KJObjAppFrameWorkApplication::registerOwnMethods(JSMembers<KJObjAppFrameWorkApplication> &members)
{
    using Self = KJObjAppFrameWorkApplication;
    const JSArgDesc json{VT_CORE_JSON};
    members.method("appStartInfo", &Self::appStartInfo, {json});
    members.method("quit", &Self::quit);
    members.method("transferEvent", &Self::transferEvent, {json});
    members.method("broadcastEvent", &Self::broadcastEvent, {json});
    members.method("addAppEventListener", &Self::addAppEventListener, {json, {VT_VARIANT, "callback"}});
    members.method("removeAppEventListener", &Self::removeAppEventListener, {json});
    members.method("getAppConfig", &Self::getAppConfig);
    members.method("getBizSrc", &Self::getBizSrc, {{VT_BSTR, "pos"}});
    members.method("getAppInstanceCount", &Self::getAppInstanceCount);
}

HRESULT KJObjAppFrameWorkApplication::appStartInfo(const JSCall &call)
{
    const auto opening = call.optionsAndApp();
    if (!opening)
        return S_FALSE;
    const auto &[options, app] = *opening;

    const AppFrameWork::AppStartInfo &info = app->getAppStartInfo();
    QVariantMap switches;
    for (const QString &name : options.value("switches").toStringList()) {
        const QString key = info.params.contains(name.toLower()) ? name.toLower() : name;
        if (info.params.contains(key))
            switches.insert(name, info.params.value(key));
    }
    return call.succeed({
        {"appId", info.appId},
        {"appName", info.appName},
        {"src", info.src},
        {"switches", switches},
        {"files", info.files},
        {"canSwitchSkin", app->canSwitchSkin()},
    });
}

HRESULT KJObjAppFrameWorkApplication::quit(const JSCall &call)
{
    KAppRuntimeEnv *app = call.app();
    if (!app)
        return call.refuse(Refusal::NoApp);
    app->notifyAppQuit();
    return S_OK;
}

HRESULT KJObjAppFrameWorkApplication::transferEvent(const JSCall &call)
{
    const auto event = eventOrRefuse(call);
    if (!event)
        return S_FALSE;
    const auto &[options, name] = *event;
    // With this event a page could claim the browser of another app.
    if (name == AppEvent::RegisterBrowserIdAppEnv)
        return call.refuse("reserved eventName");
    const QVariantMap data = options.value("data").toMap();
    if (data.isEmpty())
        return call.refuse("data eventName");
    KAppRuntimeEnv *app = call.app();
    if (!app)
        return call.refuse(Refusal::NoApp);
    app->transferEvent(name, data);
    return S_OK;
}

HRESULT KJObjAppFrameWorkApplication::broadcastEvent(const JSCall &call)
{
    const auto event = eventOrRefuse(call);
    if (!event)
        return S_FALSE;
    const auto &[options, name] = *event;
    KVeyJsApi *root = pageRootOrRefuse(call);
    if (!root)
        return S_FALSE;
    root->broadcastEvent(name, options.value("data").toString());
    return S_OK;
}

HRESULT KJObjAppFrameWorkApplication::addAppEventListener(const JSCall &call)
{
    const auto options = call.options();
    if (!options)
        return call.refuse(Refusal::NoJson);
    KVeyJsApi *root = pageRootOrRefuse(call);
    if (!root)
        return S_FALSE;
    root->initJsObj(eventSink());
    root->addEventListener(options->value(EventNameKey).toString(), call.context, call.arguments[1], call.error);
    return S_OK;
}

HRESULT KJObjAppFrameWorkApplication::removeAppEventListener(const JSCall &call)
{
    const auto options = call.options();
    if (!options)
        return call.refuse(Refusal::NoJson);
    KVeyJsApi *root = pageRootOrRefuse(call);
    if (!root)
        return S_FALSE;
    KJSVariant everyListener;
    root->removeEventListener(options->value(EventNameKey).toString(), call.context, everyListener, call.error);
    return S_OK;
}

HRESULT KJObjAppFrameWorkApplication::getAppConfig(const JSCall &call)
{
    KAppRuntimeEnv *app = call.app();
    if (!app)
        return call.refuse(Refusal::NoApp);
    const QVariantMap config = app->metaDataMap();
    return config.isEmpty() ? call.refuse("appConfig is empty") : call.succeed(config);
}

HRESULT KJObjAppFrameWorkApplication::getBizSrc(const JSCall &call)
{
    if (call.arguments.count() != 1)
        return call.refuse("no required input parameters");
    KAppRuntimeEnv *app = call.app();
    if (!app)
        return call.refuse(Refusal::NoApp);
    return call.succeed({{QStringLiteral("bizSrc"), app->getBizSrc(call.text())}});
}

HRESULT KJObjAppFrameWorkApplication::getAppInstanceCount(const JSCall &call)
{
    KAppRuntimeEnv *app = call.app();
    if (!app)
        return S_FALSE;
    const auto reply = KJSONValue::create();
    reply->SetBool("code", true);
    reply->SetInt("result", KFrameworkEnv::instance().getAppEnvList(app->getAppStartInfo().appId).size());
    call.result = KJSVariant(reply.get());
    return S_OK;
}
