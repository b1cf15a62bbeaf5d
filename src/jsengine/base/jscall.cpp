#include "jsengine/base/jscall.h"

#include "infrastructure/runtime/kframeworkenv.h"
#include "tuzlite/script/ituzjscore.h"
#include "tuzlite/script/kjsapiutil.h"

KAppRuntimeEnv *JSCall::app() const
{
    return KFrameworkEnv::instance().getAppEnv(context.browserId);
}

QObject *JSCall::document() const
{
    ITUZJSCore *core = tuzlite::GetTUZJSCore();
    return core ? core->documentLifetime(context) : nullptr;
}

std::optional<QVariantMap> JSCall::options() const
{
    const auto json = arguments[0].query<IJSONValue>();
    return json ? std::optional(KJSApiUtil::v8JsonValueToQVariantMap(json.get())) : std::nullopt;
}

std::optional<JSCall::OptionsAndApp> JSCall::optionsAndApp() const
{
    auto json = options();
    if (!json) {
        refuse(Refusal::NoJson);
        return std::nullopt;
    }
    KAppRuntimeEnv *calling = app();
    if (!calling) {
        refuse(Refusal::NoApp);
        return std::nullopt;
    }
    return OptionsAndApp{*std::move(json), calling};
}

HRESULT JSCall::refuse(const QString &reason, HRESULT status) const
{
    error = KJSVariant(reason);
    return status;
}

HRESULT JSCall::succeed(const QVariantMap &value) const
{
    KJSApiUtil::setRetVal(result, true, {}, KJSApiUtil::variantMapToV8JsonValue(value).get());
    return S_OK;
}

HRESULT JSCall::succeed() const
{
    KJSApiUtil::setRetVal(result, true, {}, true);
    return S_OK;
}

HRESULT JSCall::fail(const QString &reason) const
{
    KJSApiUtil::setRetVal(result, false, reason, false);
    return S_FALSE;
}
