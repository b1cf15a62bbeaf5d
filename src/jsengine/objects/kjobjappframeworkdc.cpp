#include "jsengine/objects/kjobjappframeworkdc.h"

#include "infrastructure/runtime/kappruntimeenv.h"
#include "tuzlite/apps/kcoreapplication.h"

void KJObjAppFrameWorkDc::registerMethods(JSMembers<KJObjAppFrameWorkDc> &members)
{
    members.method("collect", &KJObjAppFrameWorkDc::collect, {{VT_CORE_JSON}});
}

HRESULT KJObjAppFrameWorkDc::collect(const JSCall &call)
{
    const auto opening = call.optionsAndApp();
    if (!opening)
        return S_FALSE;
    const auto &[options, app] = *opening;
    KCoreApplication *host = KCoreApplication::instance();
    if (!host || !host->getDcInfo())
        return S_FALSE;

    const QVariantMap params = options.value("params").toMap();
    QMap<QString, QString> fields;
    for (auto param = params.begin(); param != params.end(); ++param)
        fields.insert(param.key(), param.value().toString());
    app->collectData(options.value("event").toString(), fields);
    return S_OK;
}
