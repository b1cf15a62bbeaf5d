#include "infrastructure/launch/appentryobject.h"

#include "infrastructure/launch/launchphases.h"
#include "infrastructure/launch/launchresult.h"
#include "infrastructure/launch/launchtimetracker.h"
#include "infrastructure/launch/runmonitor.h"
#include "infrastructure/launch/startinfo.h"
#include "infrastructure/package/kapppluginwrappr.h"
#include "infrastructure/process/hostchannel.h"
#include "infrastructure/process/kveycoreapplication.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/skin/kveyskin.h"
#include "infrastructure/util/logline.h"
#include "tuzlite/appframework/ikappcontainer.h"
#include "tuzlite/apps/kappobj.h"

#include <QScopeGuard>

#include <utility>

using namespace AppFrameWork;

namespace {

constexpr char Operation[] = "AppEntryObject::launchApp";
constexpr char OriginProperty[] = "__from_appEnv__";

void prepareWindow(QWidget *window, const KAppRuntimeEnv &env, const QString &appId)
{
    KVeySkin *skin = KFrameworkEnv::instance().getSkin();
    skin->registerUISurface(window, appId);
    if (env.isCleanSurface())
        skin->registerCleanSurfaceArea(window, QString());
    window->setProperty("qtspyName", "quorvane_mainwnd");
}

/// Whether this is the launch that the process's launcher waits for: its first. Later ones, such as the apps that a
/// host window takes from other launchers, tell of their failure in their own windows, and must not decide the exit of
/// a launch that never had them.
bool isTheProcessLaunch()
{
    static bool first = true;
    return std::exchange(first, false);
}

/// An app that ends on its error page has failed, although its window came up. A later retry may still mend that.
void tellHostOfLoadResult(KAppRuntimeEnv *env, KAppObj *app, const QString &appId)
{
    QObject::connect(env, &KAppRuntimeEnv::pluginLoadFailed, env, [env, app = QPointer<KAppObj>(app), appId] {
        const KAppPluginWrappr *package = env->getPlugin();
        // Without its dependencies the package was never read.
        QString reason = package ? package->failureReason() : QString();
        if (reason.isEmpty() && app)
            reason = app->failureReason();
        reportFailureToHost(QString("the package of \"%1\" could not be loaded%2; see logs/host.log")
                                .arg(appId, reason.isEmpty() ? QString() : ": " + reason));
    });
    // A library without a view leaves the loading page up: the launch has failed as well.
    QObject::connect(env, &KAppRuntimeEnv::pluginLoadSucceeded, env, [env, appId] {
        const KAppPluginWrappr *package = env->getPlugin();
        const QString reason = package ? package->failureReason() : QString();
        reportFailureToHost(
            reason.isEmpty() ? QString() : QString("\"%1\" shows no view: %2; see logs/host.log").arg(appId, reason));
    });
}

void reportWindowShown(KAppRuntimeEnv &env, const QString &appId)
{
    using Tracker = LaunchTimeTracker;
    // The time to the window, then its parts; the view may be still to come.
    static constexpr LaunchSpan Spans[] = {
        {"elapsed", Tracker::ProcessStarted},
        {"expand", Tracker::ProcessStarted, Tracker::PackageLoaded},
        {"expand2", Tracker::PackageLoaded, Tracker::ClientViewCreated},
        {"expand3", Tracker::ClientViewCreated},
    };
    static_assert(LaunchSpan::runForwards(Spans));
    const QDateTime shown = QDateTime::currentDateTimeUtc();
    env.launchTimes().mark(Tracker::WindowShown, shown);
    QStringList times;
    for (const LaunchSpan &span : Spans)
        times << span.measure(env.launchTimes(), shown);
    reportPluginPerf(appId, "plugin_show", times.takeFirst(), times);
}

} // namespace

bool AppEntryObject::launchApp(KAppObj &app, KAppContext context)
{
    return launchApp(AppStartInfoTransfer(app, context), &app, &context);
}

bool AppEntryObject::launchApp(const AppStartInfo &info, KAppObj *app, KAppContext *context)
{
    m_launchFailure.clear();
    if (!context)
        return false;
    const auto report = [context](const QString &result) {
        reportRunMonitor(context->params, context->appId, Operation, result, context->src);
    };
    // The run monitor gets the step that failed, the user its cause, which is the container's only where it says so.
    const auto fail = [&](const QString &result, const QString &reason) {
        report(result);
        logWarning(Operation, result, {{"appId", context->appId}, {"src", context->src}});
        m_launchFailure = reason;
        return false;
    };
    const auto cannotLaunch = [&](const QString &why) {
        return QString("\"%1\" could not be launched: %2").arg(context->appId, why);
    };
    const auto log = [context](const QString &message) {
        logInfo(Operation, message, {{"appId", context->appId}, {"src", context->src}});
    };

    AppStartInfo markedInfo = info;
    markLaunchStep(markedInfo.params, app, ProcessStartedStep);
    report("success, start launch app");
    if (!app)
        return fail(launchResultText(LaunchResult::AppObjectIsNull), cannotLaunch("the host gave no app object"));
    const int windowState = app->record().windowState();

    KFrameworkEnv::instance().init(markedInfo);

    // Both are held weakly: the app's Initialize may run an event loop, in which the user closes the window.
    const QPointer<KAppRuntimeEnv> env = new KAppRuntimeEnv(nullptr, app, markedInfo);
    QPointer<QWidget> window;
    auto undo = qScopeGuard([&] {
        delete env;
        // Left alive, the window would keep every later launch from getting one.
        if (window && !window->property("isIndependent").toBool())
            delete window;
    });

    if (!env->init())
        return fail("failed, run time enviroment init", env->initFailure().isEmpty()
                                                            ? app->record().launchFailureText()
                                                            : cannotLaunch(env->initFailure()));
    env->setProperty(OriginProperty, property(OriginProperty));
    if (!property(OriginProperty).isValid() && isTheProcessLaunch())
        tellHostOfLoadResult(env, app, context->appId);
    if (auto *process = KVeyCoreApplication::instance(); process && QCoreApplication::applicationName() == "quorframe")
        process->setCurrentApp(env);

    IKAppContainer *container = env->createAppContainer(context->parentWidget);
    if (!container)
        return fail("failed, create app container", app->record().launchFailureText());
    log("Framework app container created.");
    window = container->getWidget();
    if (window)
        prepareWindow(window, *env, context->appId);

    if (!container->init(env, context))
        return fail("failed, app container init", app->record().launchFailureText());
    if (!env->loadAppPlugin())
        return fail(launchResultText(LaunchResult::LoadAppObjectFailed), cannotLaunch("its package was not loaded"));
    undo.dismiss();
    if (!env || !env->getAppContianer()) {
        // The app's Initialize ran an event loop, in which the window was closed.
        m_launchFailure = QString("\"%1\" was closed before it had started").arg(context->appId);
        return false;
    }

    log("Framework app init finished, about to show app container.");
    container->showContainer(windowState);
    if (env)
        reportWindowShown(*env, info.appId);
    return true;
}

QObject *GetAppEntryObject()
{
    return new AppEntryObject;
}
