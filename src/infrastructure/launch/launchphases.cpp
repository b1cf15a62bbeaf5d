#include "infrastructure/launch/launchphases.h"

#include "os/regularfile.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/apps/kpluginmanager.h"
#include "tuzlite/telemetry/kdcinfoc.h"
#include "vorn/config/settings.h"

#include <QDateTime>
#include <QFile>

namespace {

constexpr qint64 NoMark = -1;
constexpr QChar Separator = '_';

struct PhaseRow
{
    QString eventName;
    QVector<LaunchPhase> phases;
};

const QMap<LaunchKind, PhaseRow> &launchPhaseTable()
{
    constexpr LaunchPhase download{"t1downloadapp", DownloadAppStep};
    constexpr LaunchPhase ready{"t2readycallentryobject", ReadyCallEntryObjectStep};
    constexpr LaunchPhase launch{"t3appframelaunch", AppFrameLaunchStep};
    constexpr LaunchPhase platformLaunch{"t3platformapplaunch", PlatformAppLaunchStep};
    constexpr LaunchPhase process{"t4processstarted", ProcessStartedStep};
    constexpr LaunchPhase init{"t4begininit", BeginInitStep};
    constexpr LaunchPhase window{"t5nativewindowcreated", NativeWindowCreatedStep};
    constexpr LaunchPhase browser{"t6webborwserready", WebBrowserReadyStep};

    static const QMap<LaunchKind, PhaseRow> table = {
        {IndependentNativeLaunch, {"vas_appfrm_indep_nativewnd", {download, ready, launch, process}}},
        {IndependentWebLaunch, {"vas_appfrm_indep_webwnd", {download, ready, launch, process, window, browser}}},
        {ComponentLaunch, {"vas_appfrm_comp_nativewnd", {download, ready, launch, init}}},
        {HalyonWebAppLaunch, {"vas_appfrm_hlynwebapp", {download, ready, launch}}},
        {PlatformAppLaunch, {"vas_appfrm_platformapp", {download, ready, platformLaunch}}},
    };
    return table;
}

QString expectationKey(const KAppObj *app)
{
    return kvalKey(app) + "_assert";
}

QString pluginVersion(const KAppObj *app)
{
    KPluginManager *manager = KPluginManager::getInstance();
    const KPlugin *plugin = manager ? manager->getPlugin(app->record().pluginName()) : nullptr;
    return plugin ? plugin->getProp("version").toString() : QString();
}

void appendToPerfFile(const QString &text)
{
    static const QString path = readPerfPath();
    QFile file(path);
    if (!path.isEmpty() && os::openRegularFileToWrite(file, QIODevice::ReadWrite | QIODevice::Append))
        file.write(text.toUtf8());
}

} // namespace

LaunchKind appReportKind(const KAppObj *app)
{
    if (!app)
        return UnreportedLaunch;
    const vorn::AppRecord &record = app->record();
    const auto is = [](const QString &value, const char *expected) {
        return value.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
    };
    if (!is(record.launcherType(), "appframework") && !is(record.launcherType(), "platformOpen"))
        return is(record.launcherType(), "platformapp") ? PlatformAppLaunch : UnreportedLaunch;
    if (record.isIndependent() && is(record.container(), "webWindow"))
        return IndependentWebLaunch;
    if (record.isIndependent() && is(record.container(), "nativeWindow"))
        return IndependentNativeLaunch;
    if (is(record.frameType(), "component"))
        return ComponentLaunch;
    return is(record.frameType(), "halyonWebApp") ? HalyonWebAppLaunch : UnreportedLaunch;
}

QVector<LaunchPhase> launchPhasesOf(const KAppObj *app)
{
    return launchPhaseTable().value(appReportKind(app)).phases;
}

QString launchEventNameOf(const KAppObj *app)
{
    return launchPhaseTable().value(appReportKind(app)).eventName;
}

void markLaunchStep(QVariantMap &params, const KAppObj *app, int step)
{
    const QVector<LaunchPhase> phases = launchPhasesOf(app);
    const auto phase = std::find_if(phases.begin(), phases.end(), [step](LaunchPhase p) { return p.step == step; });
    if (phase == phases.end())
        return;
    StepMarks marks = parseStepMarks(params.value(kvalKey(app)).toString());
    if (marks.isEmpty())
        return;

    if (const int expected = popStepAssert(params, app); expected != 0 && expected != step) {
        params.remove(kvalKey(app));
        return;
    }
    const int position = int(phase - phases.begin()) + 1;
    while (marks.size() <= position)
        marks << NoMark;
    marks[position] = QDateTime::currentMSecsSinceEpoch();
    params.insert(kvalKey(app), joinStepMarks(marks));
}

int popStepAssert(QVariantMap &params, const KAppObj *app)
{
    if (appReportKind(app) == UnreportedLaunch)
        return 0;
    QStringList expected = params.value(expectationKey(app)).toString().split(Separator);
    const int step = expected.takeLast().toInt();
    params.insert(expectationKey(app), expected.join(Separator));
    return step;
}

void reportLaunchPhases(QVariantMap &params, const QString &source, const KAppObj *app, int kind)
{
    const QVector<LaunchPhase> phases = launchPhasesOf(app);
    if (appReportKind(app) != kind || phases.isEmpty() || !params.value(expectationKey(app)).toString().isEmpty())
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const StepMarks marks = parseStepMarks(params.value(kvalKey(app)).toString());
    const QVector<qint64> durations = stepDurations(marks, now);
    if (durations.size() != phases.size() + 1)
        return;

    TelemetryFields fields = {{"appid", app->appId()},
                              {"source", source},
                              {"version", pluginVersion(app)},
                              {"started", QString::number(durations.last())}};
    QString perfLines;
    for (int i = 0; i < phases.size(); ++i) {
        const QString duration = QString::number(durations[i]);
        fields.insert(phases[i].name, duration);
        perfLines += app->appId() + ',' + phases[i].name + ',' + duration + "\r\n";
    }
    KDcInfoC::instance()->postGeneralEvent(launchEventNameOf(app), fields);
    params.remove(kvalKey(app));
    appendToPerfFile(perfLines + app->appId() + ",[total] elapse," + QString::number(now - marks.first()) + "\r\n\r\n");
}

QString kvalKey(const KAppObj *app)
{
    return "kval_" + app->appId();
}

StepMarks parseStepMarks(const QString &text)
{
    StepMarks marks;
    for (const QString &part : text.split(Separator, Qt::SkipEmptyParts))
        marks << part.toLongLong();
    return marks;
}

QString joinStepMarks(const StepMarks &marks)
{
    QStringList parts;
    for (const qint64 mark : marks)
        parts << QString::number(mark);
    return parts.join(Separator);
}

QVector<qint64> stepDurations(StepMarks marks, qint64 end)
{
    if (marks.isEmpty() || marks.first() < 0)
        return {};
    qint64 reference = marks.takeFirst();
    marks << end;

    QVector<qint64> durations;
    for (const qint64 mark : qAsConst(marks)) {
        if (mark != NoMark && mark < reference + NoMark)
            return {};
        durations << (mark == NoMark ? NoMark : mark - std::exchange(reference, mark));
    }
    return durations;
}

QString readPerfPath()
{
    return vorn::KPluginsSettings("quorframe").value("perfpath").toString();
}
