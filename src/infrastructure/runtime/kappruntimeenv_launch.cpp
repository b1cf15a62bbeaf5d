// Part of KAppRuntimeEnv: the launch, from the container and the browser delegate to the loaded package and its view.

#include "infrastructure/runtime/kappruntimeenv_p.h"

#include "account/kaccountadapter.h"
#include "actions/shellhelpers.h"
#include "infrastructure/launch/launchresult.h"
#include "infrastructure/launch/launchtimetracker.h"
#include "infrastructure/launch/runmonitor.h"
#include "infrastructure/launch/startinfo.h"
#include "infrastructure/operations/toolbox.h"
#include "infrastructure/package/kapppluginloader.h"
#include "infrastructure/package/kapppluginwrappr.h"
#include "infrastructure/process/kveycoreapplication.h"
#include "infrastructure/runtime/kappeventshandler.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/sandbox/kveyapplog.h"
#include "infrastructure/sandbox/kveysandbox.h"
#include "jsapi/kveyjsapi.h"
#include "tuzlite/appframework/containerfactory.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikappcontainer.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "vorn/config/cmvx.h"
#include "vorn/config/pluginconfig.h"
#include "window/web/kbrowserdelegateimpl.h"
#include "window/web/kcommonbrowserdelegateimpl.h"
#include "window/web/kdocumentbrowserdelegateimpl.h"
#include "window/web/webclientfactory.h"

#include <QTimer>

using namespace AppFrameWork;
using namespace std::chrono_literals;

namespace {

constexpr auto TitleBarRefreshDelay = 500ms;

/// The sibling plug-ins that make the containers which are not the framework's own window.
constexpr struct
{
    ContainerType type;
    const char *plugin;
    bool fromPluginManager;
} ContainerProviders[] = {
    {HalyonWebApp, "tinselweb", false},       {DocTaskpanel, "tinselpane", false},
    {MainwindTaskpanel, "tinselpane", false}, {OyxSelectRangeWindow, "tinselrange", true},
    {HalyonNewWebPage, "tinselweb", false},   {WebModelLessWindow, "tinselpane", false},
};

bool isWithDoc(const KAppObj *app)
{
    return app && app->value("withDoc").toBool();
}

void reportMissingContainer(const KAppObj *app)
{
    tinselbox::MonitorRecord record;
    record.module = "quorvane";
    record.scene = "create container";
    record.fields = {{"appid", app ? app->appId() : QString()},
                     {"containerType", containerReportName(parseContainerType(app))},
                     {"containerTypeMsg", app ? app->record().container() : QString()}};
    postMonitorRecord(record);
}

} // namespace

bool KAppRuntimeEnv::init()
{
    const qint64 launchTime = LaunchFolders::reserveLaunchTime(d->startInfo.appId);
    d->sandbox = std::make_unique<KVeySandbox>(this, launchTime);
    d->logger = std::make_unique<KVeyAppLog>(d->startInfo.appId, KVeyAppLog::NoOutput, launchTime);

    const bool hasProvider = qApp->property("AppFramework_UseBuiltInContainer").toBool() || capacityContainerAssembly();
    d->eventsHandler = new KAppEventsHandler(this);
    if (KFrameworkEnv::instance().isIndependent())
        qApp->installEventFilter(this);
    return hasProvider;
}

QString KAppRuntimeEnv::initFailure() const
{
    if (d->missingProvider.isEmpty())
        return {};
    const QString container = d->app ? d->app->record().container() : QString();
    return QString("the plug-in %1, which makes the container \"%2\", cannot be loaded%3")
        .arg(d->missingProvider, container,
             vorn::pluginconfig::isDisabled(d->missingProvider) ? ": config.json disables it" : "");
}

bool KAppRuntimeEnv::capacityContainerAssembly()
{
    const ContainerType type = isWithDoc(d->app) ? MainwindTaskpanel : parseContainerType(d->app);
    for (const auto &provider : ContainerProviders) {
        if (provider.type != type)
            continue;
        const bool loaded = loadPluginLibrary(provider.plugin, provider.fromPluginManager);
        d->missingProvider = loaded ? QString() : QString(provider.plugin);
        return loaded;
    }
    return true;
}

IKAppContainer *KAppRuntimeEnv::createAppContainer(QWidget *parent)
{
    d->container = VIruVididOvuzContainerFacotry::createAppContainer(parseContainerType(d->app), parent, this);
    if (!d->container) {
        reportMissingContainer(d->app);
        return nullptr;
    }
    enterStage(Stage::Container);

    connect(containerWidget(), &QObject::destroyed, this, &KAppRuntimeEnv::onAboutToQuit);
    // The end of the process is the end of the session: nobody is left to answer a question.
    if (KCoreApplication *application = KCoreApplication::instance())
        connect(application, &KCoreApplication::terminationRequested, this, &KAppRuntimeEnv::quitApp);
    if (d->eventsHandler)
        d->eventsHandler->setAppContainer(d->container);
    createBrowserDelegate();
    if (!d->browserDelegate)
        discardPrestartWebClient(containerWidget());
    transferEvent(AppEvent::ContainerCreated, {});
    return d->container;
}

void KAppRuntimeEnv::createBrowserDelegate()
{
    switch (parseContainerType(d->app)) {
    case HalyonWebApp:
    case HalyonNewWebPage:
        d->browserDelegate = new KBrowserDelegateImpl(this);
        break;
    case WebWindow:
    case DocTaskpanel:
    case MainwindTaskpanel:
    case WebModelLessWindow:
        if (isWithDoc(d->app))
            d->browserDelegate = new KDocumentBrowserDelegateImpl(this);
        else
            d->browserDelegate = new KCommonBrowserDelegateImpl(this);
        break;
    default:
        return;
    }
    connect(d->browserDelegate, &IKBrowserDelegate::webBrowserPageChanged, this,
            &KAppRuntimeEnv::onWebBrowserPageChanged);
}

bool KAppRuntimeEnv::loadAppPlugin()
{
    registEventsHandler(AppEvent::ReloadPlugin, this, "onReloadPlugin");
    enterStage(Stage::Loading);
    d->launchTimes.mark(LaunchTimeTracker::LoadStarted);
    return pluginLoader()->load();
}

void KAppRuntimeEnv::onReloadPlugin(const QVariantMap &)
{
    pluginLoader()->load();
}

KAppPluginLoader *KAppRuntimeEnv::pluginLoader()
{
    if (!d->pluginLoader) {
        auto *loader = new KAppPluginLoader(this, this, d->app);
        connect(loader, &KAppPluginLoader::pluginLoadFailed, this, &KAppRuntimeEnv::onPluginLoadFailed);
        connect(loader, &KAppPluginLoader::pluginLoadSucceeded, this, &KAppRuntimeEnv::onPluginLoadSucceeded);
        connect(loader, &KAppPluginLoader::downloadDependencyPlugin, this, &KAppRuntimeEnv::downloadDependencyPlugin);
        connect(loader, &KAppPluginLoader::loadDependencyPlugin, this, &KAppRuntimeEnv::loadDependencyPlugin);
        d->pluginLoader = loader;
    }
    return d->pluginLoader;
}

void KAppRuntimeEnv::setPluginDirInfo(const AppPluginDirInfo &info)
{
    d->startInfo.pluginName = info.pluginName;
    d->startInfo.pluginDir = info.pluginDir;
    d->startInfo.pairs = info.dependencies;
}

void KAppRuntimeEnv::onPluginLoadFailed()
{
    reportAppRunInfo("KAppRuntimeEnv::onPluginLoadFailed", launchResultText(LaunchResult::LoadAppObjectFailed));
    emit pluginLoadFailed();
}

void KAppRuntimeEnv::onPluginLoadSucceeded()
{
    if (!d->pluginLoaded) {
        d->account->connectUserStatusChanged(this, SLOT(onLoginInfoChanged()));
        d->account->connectPrivilegeInfoChanged(this, SLOT(onPrivilegeInfoChanged()));
    }
    emit pluginInitFinished();
    if (KAppPluginWrappr *package = getPlugin(); package && d->api)
        package->initHandlers(d->api);
    createClientView();
    QTimer::singleShot(TitleBarRefreshDelay, this, &KAppRuntimeEnv::onUpdateTitleBarArea);
    emit pluginLoadSucceeded();

    if (vorn::cmvx::boolValue("AppVeyal", "showAppNotifyAfterLoad"))
        showNotifyIfConfig();
    if (KVeyCoreApplication *process = KVeyCoreApplication::instance())
        process->loadExtensionDriver();
    enterStage(Stage::Running);
    QMetaObject::invokeMethod(
        this, [this] { onAppDoOperation_Start({}); }, Qt::QueuedConnection);
}

void KAppRuntimeEnv::createClientView()
{
    KAppPluginWrappr *package = getPlugin();
    QWidget *window = containerWidget();
    if (!package || !window)
        return;

    QWidget *view = nullptr;
    if (d->browserDelegate)
        d->browserDelegate->createBrowser(window, &view, IKBrowserDelegate::ClientBrowser);
    else
        view = package->createClientWidget(window);
    // The app's code ran an event loop there, in which the window closed; the app has ended with it.
    if (!d->container)
        return;
    if (!d->browserDelegate)
        reportAppRunInfo("KAppRuntimeEnv::createClientView",
                         launchResultText(view ? LaunchResult::LaunchEnd : LaunchResult::NoClientWidget));
    if (view) {
        d->launchTimes.mark(LaunchTimeTracker::ClientViewCreated);
        emit clientViewCreated(view);
    }
}

void KAppRuntimeEnv::registApi(KVeyJsApi *api)
{
    d->api = api;
    if (KAppPluginWrappr *package = getPlugin(); package && !package->isNewWebApp())
        package->initHandlers(api);
}

KxCommonJsApi *KAppRuntimeEnv::createScriptRoot(KxWebViewContainer *browser)
{
    return KVeyJsApi::create(browser, this);
}

void KAppRuntimeEnv::reportAppRunInfo(const QString &operation, const QString &result)
{
    reportRunMonitor(d->startInfo.params, d->startInfo.appId, operation, result, d->startInfo.src);
}
