#include "jsapi/builtin/kveyjsapi_dc.h"

#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/apps/kcoreapplication.h"

namespace builtin {

KVeyJsApiHandle KVeyJsApi_Dc::create(KVeyJsApi *root)
{
    return {new KVeyJsApi_Dc(root), {KVeyJsApiProfile::FirstVersion, "builtin.dc"}};
}

void KVeyJsApi_Dc::collect(KxWebViewJSContext &context)
{
    KCoreApplication *host = KCoreApplication::instance();
    AppFrameWork::IKAppAdapter *app = appAdapter();
    const bool possible = host && host->getDcInfo() && app;
    context.result()["result"] = possible;
    if (!possible)
        return;

    const QVariantMap args = parseContextArgs(context);
    const QVariantMap params = args["params"].toMap();
    QMap<QString, QString> fields;
    for (auto param = params.begin(); param != params.end(); ++param)
        fields.insert(param.key(), param->toString());
    app->collectData(args["event"].toString(), fields);
}

} // namespace builtin
