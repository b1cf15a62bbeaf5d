#pragma once

#include "support/testpaths.h"

#include <QProcess>
#include <QRect>

/// A run of the `quorvane` program in the current TestHome, with the signing credentials that this process was given.
/// It is killed with this object, if it still runs.
class LauncherProcess : public QProcess
{
public:
    explicit LauncherProcess(const QStringList &arguments, const QString &program = TestPaths::program());
    ~LauncherProcess() override;

    bool isRunning() const { return state() != NotRunning; }
    /// Waits for the end; -1 after a crash or when the process does not end.
    int waitForExitCode();

    /// The ids of the process's visible windows, as xdotool takes them.
    QStringList windows() const;
    /// Waits for a visible window; empty when none comes.
    QString waitForWindow();
    /// Asks the window manager to close that window.
    bool closeWindow();
};

/// Runs a helper program such as xdotool, with this process's events still flowing, and returns its trimmed output.
/// It works on \a display when one is named, and on this process's own otherwise.
QString runTool(const QString &program, const QStringList &arguments, const QString &display = {});
/// Where the X server has \a window, an id as xdotool gives it, in global coordinates; null when it has no such window.
/// It asks \a display when one is named, and this process's own otherwise.
QRect windowGeometry(const QString &window, const QString &display = {});
