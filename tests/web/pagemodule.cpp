// An app library that is also a script API module. It offers the namespace "test.module" in three versions.

#include "jsapi/kveyjsapi.h"
#include "tuzlite/util/jsonhelper.h"

// Its slots that take a context are what a page calls, as "test.module.echo" for echo(). The
// version is fixed for each instance, so the reply of version() tells which one was chosen.
class ModuleHandler : public KVeyJsApiHandler
{
    Q_OBJECT

public:
    ModuleHandler(KVeyJsApi *root, const QString &version)
        : KVeyJsApiHandler(root)
        , m_version(version)
    {
    }

public slots:
    void version(KxWebViewJSContext &context) { context.result()["version"] = m_version.toStdString(); }

    void echo(KxWebViewJSContext &context)
    {
        // This replaces the whole result, so it has to come before the two flags. Set in this
        // order, they also win over arguments of the same names.
        context.result() = JsonHelper::variantMapToJson(parseContextArgs(context));
        context.result()["local"] = isLocalPage();
        context.result()["privileged"] = context.property(KxWebViewJSContext::FromOpenSdkApi).toBool();
    }

    void envData(KxWebViewJSContext &context)
    {
        context.result()["stored"] = updateAppEnvData("key", parseContextArgs(context).value("value"));
        context.result()["value"] = JsonHelper::variantToJsonValue(queryAppEnvdata("key"));
    }

    void later(KxWebViewJSContext &context)
    {
        // Without this the reply would go out when the slot returns. The queued call carries a
        // copy of the context and publishes it from the event loop instead.
        context.setDefaultPublishResult(false);
        context.result()["late"] = true;
        QMetaObject::invokeMethod(getApiRoot(), "asyncCallDone", Qt::QueuedConnection,
                                  Q_ARG(KxWebViewJSContext, context));
    }

private:
    const QString m_version;
};

extern "C" Q_DECL_EXPORT void apifactory_creater(KVeyJsApi *root)
{
    for (const char *version : {"1.0", "2_0", "3_0"})
        root->addAppHandle({new ModuleHandler(root, version), {version, "test.module"}});
}

extern "C" Q_DECL_EXPORT bool Initialize(AppFrameWork::IKAppAdapter *, const QVariantMap &)
{
    return true;
}

extern "C" Q_DECL_EXPORT QString InjeceJsProivder(const QVariantMap &metaData)
{
    return metaData["inject"].toString();
}

#include "pagemodule.moc"
