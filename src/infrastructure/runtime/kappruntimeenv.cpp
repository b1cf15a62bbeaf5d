#include "infrastructure/runtime/kappruntimeenv_p.h"

#include "account/kaccountadapter.h"
#include "infrastructure/launch/startinfo.h"
#include "infrastructure/package/kappmetadata.h"
#include "infrastructure/package/kapppluginloader.h"
#include "infrastructure/package/kapppluginwrappr.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/sandbox/kveyapplog.h"
#include "infrastructure/sandbox/kveysandbox.h"
#include "infrastructure/util/logline.h"
#include "jsapi/kveyjsapi.h"
#include "tuzlite/appframework/ikappcontainer.h"
#include "tuzlite/apps/kappobj.h"

#include <QMetaEnum>

using namespace AppFrameWork;

static void completeFromApp(AppStartInfo &info, const KAppObj &app)
{
    info.appName = app.record().givenName();
    info.params.insert({{"size", app.record().windowSize()},
                        {"hidecontainer", app.record().hidesContainer()},
                        {"hideTpTitle", app.value("hideTpTitle").toBool()},
                        {"shortHint", app.stringValue("shortHint")}});
    if (app.value("singleton").toBool())
        info.params.insert("singleton", true);
}

KAppRuntimeEnvPrivate::~KAppRuntimeEnvPrivate() = default;

KAppRuntimeEnv::KAppRuntimeEnv(QObject *parent, KAppObj *app, const AppStartInfo &info)
    : IKAppRuntimeEnv(parent)
    , d(std::make_unique<KAppRuntimeEnvPrivate>())
{
    d->account = std::make_unique<KAccountAdapter>(this);
    d->app = app;
    if (const ContainerType type = parseContainerType(app); type != HalyonWebApp && type != HalyonNewWebPage)
        d->releaseMarker.emplace();

    KFrameworkEnv::instance().addApp();
    KFrameworkEnv::instance().registerAppEnvMap(info.appId, this);
    logInfo("KAppRuntimeEnv::KAppRuntimeEnv", "Framework app launch.", {{"appId", info.appId}, {"src", info.src}});

    d->startInfo = info;
    if (app)
        completeFromApp(d->startInfo, *app);
    if (const QString name = info.params.value("openappname").toString(); !name.isEmpty())
        d->startInfo.appName = name;
    syncAppInfo();
}

KAppRuntimeEnv::~KAppRuntimeEnv()
{
    logInfo("KAppRuntimeEnv::~KAppRuntimeEnv", "Framework app quit.",
            {{"appId", d->startInfo.appId}, {"src", d->startInfo.src}});

    KFrameworkEnv &framework = KFrameworkEnv::instance();
    framework.removeApp();
    framework.unregisterAppEnvMap(this);
    while (framework.unregisterJsApiAppEnvMap(this)) {
        // An app can have several browsers: its page, and those of its panels.
    }
}

KAppRuntimeEnv::Stage KAppRuntimeEnv::stage() const
{
    return d->stage;
}

LaunchTimeTracker &KAppRuntimeEnv::launchTimes()
{
    return d->launchTimes;
}

void KAppRuntimeEnv::enterStage(Stage next)
{
    if (next <= d->stage)
        return;

    const QMetaEnum names = QMetaEnum::fromType<Stage>();
    logInfo("KAppRuntimeEnv::enterStage", "App stage changed.",
            {{"appId", d->startInfo.appId},
             {"from", QString(names.valueToKey(int(d->stage))).toLower()},
             {"to", QString(names.valueToKey(int(next))).toLower()}});
    d->stage = next;
    if (next == Stage::Running)
        d->pluginLoaded = true;
}

void KAppRuntimeEnv::syncAppInfo()
{
    d->appInfo = {d->startInfo.appId, d->startInfo.appName, d->startInfo.src};
}

const AppStartInfo &KAppRuntimeEnv::baseInfo()
{
    return d->startInfo;
}

const AppStartInfo &KAppRuntimeEnv::getAppStartInfo()
{
    return d->startInfo;
}

QVariantMap &KAppRuntimeEnv::startParams()
{
    return d->startInfo.params;
}

const AppInfo &KAppRuntimeEnv::getAppInfo()
{
    return d->appInfo;
}

KAppObj *KAppRuntimeEnv::getApp()
{
    return d->app;
}

IKAccountAdapter *KAppRuntimeEnv::getAccount()
{
    return d->account.get();
}

IKAppLogger *KAppRuntimeEnv::getLogger()
{
    return d->logger.get();
}

IKAppSandbox *KAppRuntimeEnv::getSandbox()
{
    return d->sandbox.get();
}

IKAppContainer *KAppRuntimeEnv::getAppContianer()
{
    return d->container;
}

QWidget *KAppRuntimeEnv::containerWidget()
{
    return d->container ? d->container->getWidget() : nullptr;
}

IKBrowserDelegate *KAppRuntimeEnv::browserDelegate()
{
    return d->browserDelegate;
}

KVeyJsApi *KAppRuntimeEnv::api() const
{
    return d->api;
}

IKAuthManager *KAppRuntimeEnv::authManager()
{
    return d->api ? d->api->getAuthManager() : nullptr;
}

KAppPluginWrappr *KAppRuntimeEnv::getPlugin() const
{
    return d->pluginLoader ? d->pluginLoader->pluginWrapperFor() : nullptr;
}

const IKAppMetaData *KAppRuntimeEnv::metaData()
{
    const KAppPluginWrappr *package = getPlugin();
    return package ? package->metaData() : nullptr;
}

QVariantMap KAppRuntimeEnv::metaDataMap()
{
    const IKAppMetaData *meta = metaData();
    return meta ? meta->data() : QVariantMap();
}

KAppEventsHandler *KAppRuntimeEnv::eventHandler() const
{
    return d->eventsHandler;
}
