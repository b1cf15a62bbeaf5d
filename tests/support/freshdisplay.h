#pragma once

#include <QProcess>
#include <QRect>
#include <QStringList>

/// A program run on a virtual display and window manager of its own, started for it as scripts/with-display does,
/// in the current TestHome. The program is ended with this object, and its display with it.
class FreshDisplay
{
public:
    explicit FreshDisplay(const QStringList &command);
    ~FreshDisplay();

    /// Whether the display is up and the program runs on it.
    bool started() const { return m_programPid > 0; }

    /// Runs a helper program such as xdotool on this display, and returns its trimmed output.
    QString runTool(const QString &program, const QStringList &arguments) const;

    /// Waits for a visible window of that exact title; empty when none comes.
    QString waitForWindow(const QString &title) const;
    /// Where the X server has the window, in the display's coordinates; null when it has no such window.
    QRect geometry(const QString &window) const;

private:
    QProcess m_display;
    QString m_name;
    qint64 m_programPid = 0;
};
