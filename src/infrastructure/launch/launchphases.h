#pragma once

#include "quorvane_global.h"

#include <QVariantMap>
#include <QVector>

class KAppObj;

// A launch is timed across processes by marks that travel in its parameters: the launcher leaves the first, each stage
// adds its own, and the last one reports how long every phase took.

/// The kinds of launch, each with its own phases.
enum LaunchKind : int {
    IndependentNativeLaunch = 0,
    IndependentWebLaunch = 1,
    ComponentLaunch = 2,
    HalyonWebAppLaunch = 4,
    PlatformAppLaunch = 5,
    UnreportedLaunch = 6,
};

enum LaunchStep : int {
    DownloadAppStep = 1,
    ReadyCallEntryObjectStep = 2,
    AppFrameLaunchStep = 3,
    ProcessStartedStep = 4,
    NativeWindowCreatedStep = 5,
    WebBrowserReadyStep = 6,
    BeginInitStep = 7,
    PlatformAppLaunchStep = 8,
};

struct LaunchPhase
{
    const char *name;
    LaunchStep step;
};

/// Milliseconds since 1970: the start of the launch, then the end of each phase, or -1 where that is unknown.
using StepMarks = QVector<qint64>;

QUORVANE_AUTOTEST_EXPORT LaunchKind appReportKind(const KAppObj *app);
QVector<LaunchPhase> launchPhasesOf(const KAppObj *app);
QString launchEventNameOf(const KAppObj *app);

/// Marks the end of a phase, if the app's kind has it and the launcher began the marks. A step that comes when another
/// is expected drops them all.
QUORVANE_AUTOTEST_EXPORT void markLaunchStep(QVariantMap &params, const KAppObj *app, int step);
/// Takes the step that is expected next; 0 when any may come.
int popStepAssert(QVariantMap &params, const KAppObj *app);

/// Reports the phases and takes the marks away, if the app is of that \a kind and its marks are complete.
QUORVANE_AUTOTEST_EXPORT void reportLaunchPhases(QVariantMap &params, const QString &source, const KAppObj *app,
                                                 int kind);

QString kvalKey(const KAppObj *app);
StepMarks parseStepMarks(const QString &text);
QString joinStepMarks(const StepMarks &marks);
/// The time from each mark to the next, and from the last to \a end; empty when the marks are out of order.
QVector<qint64> stepDurations(StepMarks marks, qint64 end);
/// The file to which every report is also appended; empty for none.
QString readPerfPath();
