#include "jsapi/kveyjsapi_p.h"

#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/util/logline.h"
#include "jsapi/builtin/kveyjsapi_account.h"
#include "jsapi/builtin/kveyjsapi_application.h"
#include "jsapi/builtin/kveyjsapi_dc.h"
#include "jsapi/builtin/kveyjsapi_event.h"
#include "jsapi/builtin/kveyjsapi_log.h"
#include "jsapi/builtin/kveyjsapi_utility.h"
#include "jsapi/openapp/kappjsapi.h"
#include "os/regularfile.h"
#include "tuzlite/appframework/ikappmetadata.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace AppFrameWork;

namespace {

KVeyJsApi *handedToApp(KVeyJsApi *api)
{
    if (auto *env = qobject_cast<KAppRuntimeEnv *>(api->getAppEnv()))
        env->registApi(api);
    return api;
}

/// Offers \a root a new handler for each of the "builtin" namespaces.
void registerBuiltinHandlers(KVeyJsApi *root)
{
    using namespace builtin;
    for (const auto create : {KVeyJsApi_Application::create, KVeyJsApi_Log::create, KVeyJsApi_Dc::create,
                              KVeyJsApi_Account::create, KVeyJsApi_Utility::create, KVeyJsApi_Event::create}) {
        root->addAppHandle(create(root));
    }
}

} // namespace

KVeyJsApi *KVeyJsApi::create(KxWebViewContainer *container, IKAppRuntimeEnv *env)
{
    if (!env)
        return nullptr;
    const bool openApp = env->adapter()->getAppStartInfo().params.value("openapp").toBool();
    KVeyJsApi *api = handedToApp(openApp ? new KAppJsApi(container, env) : new KVeyJsApi(container, env));
    api->jsConnect();
    return api;
}

KVeyJsApi *KVeyJsApi::create(IKAppRuntimeEnv *env)
{
    const auto *appEnv = qobject_cast<KAppRuntimeEnv *>(env);
    if (!appEnv)
        return nullptr;
    return appEnv->api() ? appEnv->api() : handedToApp(new KVeyJsApi(env));
}

KVeyJsApi *KVeyJsApi::create(IKAppRuntimeEnv *env, HeadlessCallback callback)
{
    return env ? handedToApp(new KVeyJsApi(env, std::move(callback))) : nullptr;
}

KVeyJsApi::KVeyJsApi(IKAppRuntimeEnv *env, HeadlessCallback callback)
    : KVeyJsApi(nullptr, env)
{
    d->headlessCallback = std::move(callback);
}

KVeyJsApi::KVeyJsApi(KxWebViewContainer *container, IKAppRuntimeEnv *env)
    : KxCommonJsApi(container)
    , d(std::make_unique<KVeyJsApiPrivate>())
{
    d->env = env;
    d->container = container;
    if (container)
        connect(container, &KxWebViewContainer::documentEnded, this, &KVeyJsApi::endDocument);
    else
        setParent(env);
    subscribe();
}

KVeyJsApi::~KVeyJsApi()
{
    if (d->runningMethods.isEmpty())
        return;
    const QString methods = d->runningMethods.join('-');
    logWarning("KVeyJsApi::~KVeyJsApi", "Destroy root jsobj while executing jsapi!", {{"handingMethod", methods}});
    if (IKAppAdapter *app = getAppAdapter())
        app->collectData("vas_vortal_jsapi_eventloop", QHash<QString, QString>{{"method", methods}});
}

IKAppRuntimeEnv *KVeyJsApi::getAppEnv() const
{
    return d->env;
}

IKAppAdapter *KVeyJsApi::getAppAdapter() const
{
    return d->env ? d->env->adapter() : nullptr;
}

IKAuthManager *KVeyJsApi::getAuthManager()
{
    return nullptr;
}

QWidget *KVeyJsApi::widgetParent()
{
    return nullptr;
}

tuzlite::KxCommonWebDialog *KVeyJsApi::createNewUrlWidget(QWidget *, int, int, bool, bool)
{
    return nullptr;
}

bool KVeyJsApi::isInited() const
{
    return d->inited;
}

bool KVeyJsApi::isLocalPage() const
{
    return d->container && d->container->url().isLocalFile();
}

void KVeyJsApi::setCookie(const QUrl &site, const QNetworkCookie &cookie, const std::function<void(bool)> &done)
{
    if (d->container)
        d->container->setCookie(site, cookie, done);
}

void KVeyJsApi::invokeJs(const QString &script)
{
    if (KxWebViewJsApiRunner *runner = container())
        runner->runJavaScript(script);
}

void KVeyJsApi::callbackToJS(const QString &callbackName, const QString &data, bool base64)
{
    if (container())
        KxCommonJsApi::callbackToJS(callbackName, data, base64);
    else if (d->headlessCallback)
        d->headlessCallback(callbackName, d->env);
}

void KVeyJsApi::asyncCallDone(const KxWebViewJSContext &context)
{
    publishResult(context);
}

bool KVeyJsApi::handleMethod(const QString &method, KxWebViewJSContext &context, bool publish)
{
    const QPointer self(this);
    d->runningMethods.append(method);
    const bool handled = KxCommonJsApi::handleMethod(method, context, publish);
    if (self)
        d->runningMethods.removeLast();
    return handled;
}

void KVeyJsApi::addAppHandle(const KVeyJsApiHandle &handler)
{
    d->handlers.append(handler);
}

void KVeyJsApi::registerAppApi()
{
    IKAppAdapter *app = getAppAdapter();
    const IKAppMetaData *metaData = app ? app->metaData() : nullptr;
    const QVariantMap wantedVersions = metaData ? metaData->value("api_version").toMap() : QVariantMap();

    // For each namespace: the first handler of the wanted version, or else the last one.
    QMap<QString, KVeyJsApiHandle> chosen;
    for (const KVeyJsApiHandle &handler : qAsConst(d->handlers)) {
        const QString name = handler.second.apinamespace();
        const auto earlier = chosen.constFind(name);
        if (earlier == chosen.constEnd() || earlier->second.toString() != wantedVersions.value(name).toString())
            chosen.insert(name, handler);
    }
    for (const auto &[handler, profile] : qAsConst(chosen))
        setHandler(profile.apinamespace(), handler);
}

void KVeyJsApi::init(KxWebViewJSContext &context)
{
    if (!d->inited) {
        registerBuiltinHandlers(this);
        registerAppApi();
        d->inited = true;
    }
    Json::Value &reply = context.result();
    reply["builtin"] = true;
    reply["application"] = true;
    reply["builtinprofile"] = "";
    reply["applicationprofile"] = parseContextArgs(context).value("app_profile").toString().toStdString();
    reply["result"] = d->inited;
}

void KVeyJsApi::info(KxWebViewJSContext &context)
{
    Json::Value &reply = context.result();
    reply["profiles"] = KVeyJsApiProfile::FirstVersion;
    reply["app_profiles"] = KVeyJsApiProfile::FirstVersion;
    reply["result"] = true;
}

void KVeyJsApi::httpPutFile(KxWebViewJSContext &context)
{
    QVariantMap args = parseContextArgs(context);
    args["url"] = QUrl::fromPercentEncoding(args.value("url").toString().toUtf8());
    const QNetworkRequest request = getNetRequest(args);
    if (request.url().isEmpty()) {
        context.setError("url must be an https address, or http on loopback");
        return;
    }

    // Sending nothing in place of a missing file would wipe out the remote object.
    auto file = std::make_unique<QFile>(args.value("fileName").toString());
    if (!os::openRegularFile(*file)) {
        context.setError("fileName must name a readable file");
        return;
    }

    QNetworkReply *reply = networkManager()->put(request, file.get());
    file.release()->setParent(reply);
    httpAction(reply, context);
}
