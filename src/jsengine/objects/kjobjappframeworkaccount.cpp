#include "jsengine/objects/kjobjappframeworkaccount.h"

#include "infrastructure/operations/toolbox.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "tuzlite/appframework/ikaccountadapter.h"
#include "tuzlite/appframework/ikappmetadata.h"

void KJObjAppFrameWorkAccount::registerMethods(JSMembers<KJObjAppFrameWorkAccount> &members)
{
    using Self = KJObjAppFrameWorkAccount;
    members.method("upgradeVip", &Self::upgradeVip, {{VT_CORE_JSON}});
    members.method("showAccountDialgnose", &Self::showAccountDialgnose, {{VT_BSTR, "appId"}});
}

HRESULT KJObjAppFrameWorkAccount::upgradeVip(const JSCall &call)
{
    const auto opening = call.optionsAndApp();
    if (!opening)
        return S_FALSE;
    const QVariantMap &options = opening->options;
    KAppRuntimeEnv *app = opening->app;

    const auto textsOf = [&](const QStringList &keys) {
        QVariantMap texts;
        for (const QString &key : keys)
            texts.insert(key, options.value(key).toString());
        return texts;
    };
    QVariantMap params = textsOf({"position", "payconfig", "mk_key", "csource"});
    if (params["csource"].toString().isEmpty() && app->metaData())
        params["csource"] = app->metaData()->payCsource();
    params["ext"] = textsOf({"paid_features", "module"});
    app->getAccount()->upgradeVip(params);
    return S_OK;
}

HRESULT KJObjAppFrameWorkAccount::showAccountDialgnose(const JSCall &call)
{
    if (call.arguments.count() == 0)
        return call.refuse(Refusal::InvalidOptions);
    const QString appId = call.text();
    if (appId.isEmpty())
        return call.refuse(Refusal::NoAppId);
    KAppRuntimeEnv *app = call.app();
    if (!app)
        return call.refuse(Refusal::NoApp);
    QWidget *parent = app->containerWidget();
    if (!parent)
        return call.refuse("AppContianer is null");
    if (const auto showWizard = resolveToolboxEntries().show_accountdiagnose_wizard)
        showWizard(parent, appId);
    return S_OK;
}
