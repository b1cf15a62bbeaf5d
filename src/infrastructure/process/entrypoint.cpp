/*
 * Takes an independent app process from its command line to the event loop. The line is split
 * twice: into the argument list for the application object, and into the start record that drives
 * the launch. Unless "multi" is set, the single-instance check can end the process before init()
 * runs. What init() achieves is reported before the loop starts.
 */
#include "infrastructure/launch/launchtimetracker.h"
#include "infrastructure/launch/runmonitor.h"
#include "infrastructure/process/hostchannel.h"
#include "infrastructure/process/kcmdlineparser.h"
#include "infrastructure/process/kveycoreapplication.h"
#include "infrastructure/process/prereadthread.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/util/logline.h"
#include "tuzlite/appframework/appstartinfo.h"
#include "vorn/process/commandline.h"
#include "vorn/process/kapparguments.h"

#include <QElapsedTimer>

/// The main function of an independent app process. \a commandLine is a program name followed by options; the
/// result is the exit code.
extern "C" QUORVANE_EXPORT int EntryPoint(void *, void *, const char16_t *commandLine)
{
    // Clearing has to come first, or it would wipe the start mark.
    LaunchTimeTracker::ofProcess().clear();
    LaunchTimeTracker::ofProcess().mark(LaunchTimeTracker::ProcessStarted);
    const QString line = QString::fromUtf16(commandLine);
    traceLog(line, "EntryPoint");
    startPrereadThread();
    KFrameworkEnv &framework = KFrameworkEnv::instance();
    framework.markIndependent();

    const QString name = "quorframe";
    const QStringList words = vorn::commandline::split(line);
    // An empty line still yields a program name. Qt keeps referring to argc and argv, so this
    // object is declared before the application and outlives it.
    vorn::KAppArguments arguments(words.isEmpty() ? QStringList{name} : words);
    KVeyCoreApplication application(arguments.argc(), arguments.argv(), name);
    AppFrameWork::AppStartInfo info = parseEntryArguments(commandLine);
    application.setupTranslators({name});

    // As a bool, a text is true unless it is empty, "0" or "false".
    if (!info.params.value("multi").toBool() && !application.checkSingleInstance(info))
        return 0;

    QElapsedTimer startTime;
    startTime.start();
    // A failed init also exits with 0; the failure is told through the run monitor and the host
    // instead.
    if (!application.init(info)) {
        const QString result = "failed, app init failed";
        reportRunMonitor(info.params, info.appId, "EntryPoint", result, info.src);
        reportFailureToHost(result);
        return 0;
    }

    QVariantMap independentParams;
    if (info.params.contains("switchskin"))
        independentParams.insert("switchskin", info.params.value("switchskin"));
    framework.setIndependentParam(independentParams);
    reportPluginPerf(info.appId, "plugin_start", QString::number(startTime.elapsed()));
    return KCoreApplication::exec();
}
