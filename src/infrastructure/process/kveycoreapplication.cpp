/*
 * Sets up the process around an app manager and takes it down again. init() starts the account and
 * cloud services, then an ordinary or a spare manager, and after that the theme and the watch on
 * the shell's configuration. Errors that the manager emits arrive through the event loop at
 * onAppManagerError(), which tells the host the cause and ends the process. The app's environment
 * comes later through setCurrentApp(); since it can vanish at any time, code that needs it tests
 * for null and does without.
 */
#include "infrastructure/process/kveycoreapplication.h"

#include "actions/shellhelpers.h"
#include "infrastructure/process/hostchannel.h"
#include "infrastructure/process/kapplicationclientproxy.h"
#include "infrastructure/process/kveycoreapplication_p.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/runtime/runtimecollaborators.h"
#include "infrastructure/skin/kveyskin.h"
#include "infrastructure/util/logline.h"
#include "tuzlite/account/kaccountsdkproxy.h"
#include "tuzlite/account/kcloudsvrproxy.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikappcontainer.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/apps/kfpccomb.h"
#include "tuzlite/apps/kthreadtiming.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "vorn/config/product.h"
#include "vorn/dirs.h"
#include "vorn/ipc/shelllock.h"
#include "vorn/packages/siblinglibrary.h"
#include "vorn/process/kprocess.h"

#include <QPalette>

namespace {

constexpr int ShellConfigItem = 60;
constexpr int ShellConfigEntry = 68449;
constexpr int DefaultDriverPort = 60021;

} // namespace

KVeyCoreApplication::KVeyCoreApplication(int &argc, char **argv, const QString &applicationName)
    : KCoreApplication(argc, argv, applicationName)
    , d(std::make_unique<Private>())
{
}

KVeyCoreApplication::~KVeyCoreApplication()
{
    // The sockets and the app's lock go first, so that a launch that comes now need not wait for the app to be taken
    // down: it becomes the first instance.
    unregisterHostReceiver();
    d->preStartListener.reset();
    d->appListener.reset();
    KFrameworkEnv::instance().clearInstance();
    KFrameworkEnv::instance().releaseApp();
    finishDeferredDeletes();
    logInfo("KVeyCoreApplication::~KVeyCoreApplication", "Indepedent app about to be destroyed.");
}

KVeyCoreApplication *KVeyCoreApplication::instance()
{
    return qobject_cast<KVeyCoreApplication *>(QCoreApplication::instance());
}

bool KVeyCoreApplication::init(const AppFrameWork::AppStartInfo &info)
{
    // The factory is optional: without one the proxy stays null, and cloudSvrProxy() returns null
    // even after init().
    if (const auto &make = RuntimeCollaborators::instance().makeCloudProxy)
        d->cloudProxy = make(this);
    getAccountSDK()->init();
    if (d->cloudProxy)
        d->cloudProxy->startBramoProcess();
    // Has to precede the managers below, which are started with this stored copy.
    d->info = info;
    d->clientProxy = new KApplicationClientProxy(this);

    // The presence of the key decides, whatever its value.
    if (info.params.contains("prestart"))
        startSpareManager();
    else
        startAppManager();

    applyTheme();
    watchShellConfiguration();
    connect(this, &QGuiApplication::lastWindowClosed, this, &KVeyCoreApplication::onLastWindowClosed);
    connect(this, &QCoreApplication::aboutToQuit, this, &KVeyCoreApplication::onAboutToQuit);
    getThreadTiming()->notifyThreadTiming();
    return true;
}

KCloudSvrProxy *KVeyCoreApplication::cloudSvrProxy()
{
    return d->cloudProxy;
}

KClientSvrProxy *KVeyCoreApplication::clientSvrProxy()
{
    return d->clientProxy;
}

void KVeyCoreApplication::startAppManager()
{
    d->appManager = new KVeyAppManager(this);
    // Queued, because start() can emit an error before the event loop runs, when exit() would have
    // no effect.
    for (const auto signal : {&KVeyAppManager::error, &KVeyAppManager::onNotifyFocusQuit})
        connect(d->appManager, signal, this, &KVeyCoreApplication::onAppManagerError, Qt::QueuedConnection);
    if (!d->appManager->start(d->info))
        reportAppManagerError("init");
}

void KVeyCoreApplication::onAppManagerError(const QString &code)
{
    reportAppManagerError(code);

    // Only a launch that has begun knows its cause; an app that cannot be found is told by the app manager.
    QString reason = d->appManager->launchFailure();
    if (reason.isEmpty()) {
        // Set before the lookup, so that this text stands if getApp() leaves the reason as it is.
        reason = "the app manager failed: " + code;
        getAppMgr()->getApp(d->info.appId, &reason);
    }
    reportFailureToHost(reason);
    // A failure also when the process has to end before the launcher can report it.
    exit(EXIT_FAILURE);
}

void KVeyCoreApplication::reportAppManagerError(const QString &code)
{
    const QString event = "vas_vortal_start";
    // The code "getappobj", for example, is recorded as "veyappmgr_error_getappobj".
    const QMap<QString, QString> fields{{"action", "veyappmgr_error_" + code}};
    // Before an environment exists, the app id and source have to come from the launch
    // description.
    if (d->currentApp)
        d->currentApp->collectData(event, fields);
    else
        KFrameworkEnv::instance().rookly(d->info.appId, d->info.src, {}, event, fields);
}

void KVeyCoreApplication::applyTheme()
{
    const QString themeClass = KDrawHelper::getObjectThemeClassName(this);
    const KVeySkin *skin = KFrameworkEnv::instance().getSkin();
    setFont(KDrawHelper::getFontFromTheme(themeClass, KDrawHelper::Prop_Text, skin ? skin->defaultFont() : QFont()));

    // Works on a copy of the palette, so the other roles and the highlight of inactive windows
    // keep their colours.
    QPalette themed = palette();
    themed.setBrush(QPalette::Active, QPalette::Highlight,
                    KDrawHelper::getColorFromTheme(themeClass, "highlight", Qt::white));
    setPalette(themed);
}

void KVeyCoreApplication::watchShellConfiguration()
{
    KFpccomb *configuration = KFpccomb::instance();
    if (!configuration)
        return;
    // The configuration may be complete already, in which case the signal cannot be relied on to
    // come again.
    if (configuration->isInitFinished())
        onFpccombInitFinished();
    else
        connect(configuration, &KFpccomb::initFinished, this, &KVeyCoreApplication::onFpccombInitFinished);
    configuration->getData(ShellConfigItem);
}

void KVeyCoreApplication::onFpccombInitFinished()
{
    if (vorn::product::isHalyonShelllessMode() || d->shellStartChecked || vorn::shell::isRunning())
        return;
    // Set before the answer is known, so the configuration is consulted once at most, even when it
    // says no. A shell found running returns earlier and leaves the flag unset.
    d->shellStartChecked = true;
    if (!needRunShell())
        return;
    disconnect(KFpccomb::instance(), &KFpccomb::initFinished, this, nullptr);
    vorn::guardwell::KProcess::StartDetach(vorn::dirs::launchExePath(),
                                           {"/halyonix", "/showMinimized", "/from=plugin"});
}

bool KVeyCoreApplication::needRunShell()
{
    KFpccomb *configuration = KFpccomb::instance();
    if (!configuration)
        return false;
    const QVector<KFpccombData> entries = configuration->getData(ShellConfigItem, ShellConfigEntry);
    if (entries.isEmpty() || !entries.first().valid)
        return false;
    const QVariant needRun = entries.first().params.value("needRun");
    // Only a real boolean counts: the text "true" or the number 1 would convert to true, but does
    // not start the shell.
    return needRun.userType() == QMetaType::Bool && needRun.toBool();
}

void KVeyCoreApplication::setCurrentApp(KAppRuntimeEnv *env)
{
    d->currentApp = env;
    // The slot is given by name, which the compiler does not check, so renaming it means changing
    // this string too.
    env->registEventsHandler(AppEvent::ContainerCreated, this, "onAppWindowCreated");
    // Success and failure both end the wait of the early launches. Queued, so that they are
    // delivered from the event loop and not inside the emitting call.
    for (const auto signal : {&KAppRuntimeEnv::pluginLoadSucceeded, &KAppRuntimeEnv::pluginLoadFailed})
        connect(env, signal, this, &KVeyCoreApplication::deliverEarlyLaunches, Qt::QueuedConnection);
}

void KVeyCoreApplication::onAppWindowCreated(const QVariantMap &)
{
    auto *window = d->currentApp ? d->currentApp->containerWidget() : nullptr;
    if (!window)
        return;
    // The event may come again for the same window; the unique connection keeps the slot from
    // running twice.
    connect(window, &QObject::destroyed, this, &KVeyCoreApplication::onContainerDestoyed, Qt::UniqueConnection);

    KAppUserModelInfo identity;
    // Windows groups taskbar buttons by this id, so ending it with the app id gives each app a
    // group of its own.
    identity.appUserModelId = "Tandrel.Devevo." + d->currentApp->baseInfo().appId;
    identity.window = window->winId();
    identity.relaunchDisplayName = d->currentApp->baseInfo().appName;
    setWindowShellProperties(identity, false);
}

void KVeyCoreApplication::loadExtensionDriver()
{
    const QVariantMap configuration = d->currentApp ? d->currentApp->metaDataMap() : QVariantMap();
    // Without an app, or without "xmlrpcPort" in its metadata, this is 60021. The properties are
    // set before the library loads, so code that runs on loading can already read them.
    setProperty("__zub_xmlrpcport__", configuration.value("xmlrpcPort", DefaultDriverPort).toInt());
    setProperty("__zub_appNameForVeltoDriver__", "app");

    if (vorn::SiblingLibrary("veltodriver_app", vorn::dirs::frameworks()).isLoaded())
        setProperty("__zub_isextendapiloaded__", true);
}

void KVeyCoreApplication::onContainerDestoyed()
{
    for (const QWidget *widget : topLevelWidgets()) {
        // Picks out the windows that can hold off Qt's lastWindowClosed: visible, without a parent
        // and marked to quit on close. The sender is the container being destroyed, so it is left
        // out. They are only logged, not closed.
        if (widget != sender() && widget->isVisible() && !widget->parentWidget()
            && widget->testAttribute(Qt::WA_QuitOnClose)) {
            logWarning("KVeyCoreApplication::onContainerDestoyed",
                       "Indepedent app quit procedure blocked by some widget.",
                       {{"className", widget->metaObject()->className()}});
        }
    }
}

void KVeyCoreApplication::onLastWindowClosed()
{
    logInfo("KVeyCoreApplication::onLastWindowClosed", "Indepedent app last window closed.");
}

void KVeyCoreApplication::onAboutToQuit()
{
    logInfo("KVeyCoreApplication::onAboutToQuit", "Indepedent app about to quit.");
}
