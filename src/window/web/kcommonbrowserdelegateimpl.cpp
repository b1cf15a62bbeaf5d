#include "window/web/kcommonbrowserdelegateimpl.h"

#include "infrastructure/package/kapppluginwrappr.h"
#include "infrastructure/package/packagepath.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "jsapi/kveyjsapi.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikappmetadata.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/telemetry/kxloggerlite.h"
#include "tuzlite/web/kwebaddress.h"
#include "tuzlite/web/kxwebviewcontainer.h"
#include "window/frame/kappmainwindow.h"
#include "window/web/kwebclientwidget.h"
#include "window/web/kxjsapiwebclientwidget.h"
#include "window/web/webclientparams.h"

namespace {
constexpr char LogTag[] = "KCommonBrowserDelegateImpl";
}

KCommonBrowserDelegateImpl::KCommonBrowserDelegateImpl(KAppRuntimeEnv *env)
    : KBrowserDelegateBase(env)
{
}

KCommonBrowserDelegateImpl::~KCommonBrowserDelegateImpl() = default;

void KCommonBrowserDelegateImpl::createJsApi(KxWebViewContainer *container, KxCommonJsApi **api)
{
    if (api)
        *api = KVeyJsApi::create(container, runtimeEnv());
}

void KCommonBrowserDelegateImpl::createBrowser(QWidget *containerWidget, QWidget **browser, int kind)
{
    *browser = nullptr;
    KAppRuntimeEnv *env = runtimeEnv();
    if (kind != ClientBrowser || !env || !env->getPlugin())
        return;

    registerWebPackage();
    const QVariantMap params = clientParameters(containerWidget);
    const QString url = env->getPlugin()->getWebURL(env);
    *browser = env->getPlugin()->isNewWebApp() ? createJsApiWebClient(containerWidget, params, url)
                                               : createWebClient(containerWidget, params, url);
}

QVariantMap KCommonBrowserDelegateImpl::clientParameters(const QWidget *containerWidget) const
{
    using namespace WebClientParam;
    KAppRuntimeEnv *env = runtimeEnv();
    QVariantMap params{
        {AppName, env->baseInfo().appName},
        {AppId, env->getAppInfo().appId},
        {Session, env->queryProperty("session").toString()},
        {ClientSize, containerWidget->property("clientsize")},
        {LoadTimeout, env->queryProperty(LoadTimeout)},
    };

    const AppFrameWork::IKAppMetaData *metaData = env->metaData();
    if (!metaData)
        return params;
    const QString pluginDir = metaData->stringValue("pluginDir");
    params[PluginDir] = pluginDir;
    params[AutoCookie] = metaData->autoCookies();
    params[OpenApp] = metaData->boolValue("openapp");

    const QString icon = metaData->iconAbout();
    if (!icon.isEmpty())
        params[AppIcon] = packageIconName(pluginDir, icon);
    return params;
}

QWidget *KCommonBrowserDelegateImpl::createWebClient(QWidget *containerWidget, const QVariantMap &params,
                                                     const QString &url)
{
    auto *client = new KWebClientWidget(containerWidget, params);
    connect(client, &KWebClientWidget::webcontainerCreated, this, &KCommonBrowserDelegateImpl::onWebBrowserCreated);
    if (KxWebViewContainer *container = client->webContainer())
        onWebBrowserCreated(container);
    connect(client, &KWebClientWidget::WebLoadedFinished, this, &KCommonBrowserDelegateImpl::onWebLoadedFinished);
    followPagesOf(client);
    client->setUrl(QUrl(url));
    return client;
}

QWidget *KCommonBrowserDelegateImpl::createJsApiWebClient(QWidget *containerWidget, const QVariantMap &params,
                                                          const QString &url)
{
    KAppRuntimeEnv *env = runtimeEnv();
    m_api = KVeyJsApi::create(env);
    m_api->setParent(this);
    const KAppObj *app = env->getApp();
    if (!app)
        return nullptr;

    using Client = KxJsApiWebClientWidget;
    auto *client = new Client(containerWidget, env->getAppInfo(), params, app->record().pluginName());
    m_jsApiClient = client;
    if (auto *window = qobject_cast<KAppMainWindow *>(containerWidget))
        connect(client, &Client::updateCloseBtn, window, &KAppMainWnd::onUpdateCloseBtn);
    client->setRuntimeEnv(env);
    client->setAllowAllOrigin(env->metaData() && env->metaData()->value("allowallorigin").toBool());
    client->resize(params[WebClientParam::ClientSize].toSize());
    client->load(url);

    connect(client, &Client::BrowserCreated, this, &KCommonBrowserDelegateImpl::onJxBrowserCreated);
    followPagesOf(client);
    connect(client, &Client::BrowserException, this, &KCommonBrowserDelegateImpl::onJxBrowserException);
    connect(client, &Client::LoadError, this, [this](bool ok) {
        if (!ok)
            publish(AppEvent::WebLoadFailed);
    });
    connect(client, &Client::sigRenderProcessTermiated, this, &KCommonBrowserDelegateImpl::onJxBrowserRenderTermiate);
    return client;
}

void KCommonBrowserDelegateImpl::setDragArea(const QRect &area)
{
    if (!m_jsApiClient)
        return;
    m_jsApiClient->clearDragArea();
    m_jsApiClient->addDragArea(QRect(QPoint(), area.size()));
}

void KCommonBrowserDelegateImpl::publish(const QString &event, const QVariantMap &args)
{
    if (KAppRuntimeEnv *env = runtimeEnv())
        env->transferEvent(event, args);
}

void KCommonBrowserDelegateImpl::onWebBrowserCreated(KxWebViewContainer *container)
{
    publish(AppEvent::WebBrowserCreated, {{"KxWebViewContainer", QVariant::fromValue(container)}});
    KxCommonJsApi *api = nullptr;
    createJsApi(container, &api);
    m_api = qobject_cast<KVeyJsApi *>(api);
}

void KCommonBrowserDelegateImpl::onWebLoadedFinished(const QString &url, int httpCode, KxWebViewContainer *)
{
    KxLoggerLite::writeInfo(
        LogTag,
        QString("onWebLoadedFinished: url %1, status %2").arg(KWebAddress::forLog(url), QString::number(httpCode)));
    if (!runtimeEnv())
        return;
    KxLoggerLite::writeInfo(
        LogTag, "onWebLoadedFinished: data->runtimeEnv->transferEvent(VIruVididovuz_Event_Web_Loaded, QVariantMap()).");
    publish(AppEvent::WebLoaded);
}

void KCommonBrowserDelegateImpl::onJxBrowserCreated(int browserId)
{
    publish(AppEvent::RegisterBrowserIdAppEnv, {{"browserId", browserId}});
}

void KCommonBrowserDelegateImpl::onJxBrowserException(int)
{
    onJxBrowserRenderTermiate();
}

void KCommonBrowserDelegateImpl::onJxBrowserRenderTermiate()
{
    // What the page's document had registered went with the document; the browser goes with its renderer.
    KFrameworkEnv::instance().unregisterJsApiAppEnvMap(runtimeEnv());
}
