/*
 * Runs a program as a child process and observes it from outside, through command-line tools. The
 * window methods build on one another: closeWindow() waits through waitForWindow(), which polls
 * windows(), which reads wmctrl's list by way of runTool(). Waits for windows, the exit and the
 * tools keep this process's events flowing and end after Patience.
 */
#include "support/launcherprocess.h"

#include "support/patience.h"
#include "vorn/process/secrets.h"

#include <QRegularExpression>
#include <QTest>

LauncherProcess::LauncherProcess(const QStringList &arguments, const QString &program)
{
    setEnvironment(vorn::secrets::childEnvironment());
    start(program, arguments);
    waitForStarted(Patience);
}

LauncherProcess::~LauncherProcess()
{
    kill();
    waitForFinished(Patience);
}

int LauncherProcess::waitForExitCode()
{
    const bool ended = QTest::qWaitFor([this] { return !isRunning(); }, Patience);
    return ended && exitStatus() == NormalExit ? exitCode() : -1;
}

QStringList LauncherProcess::windows() const
{
    // Each line is "id desktop pid host title".
    QStringList ids;
    for (const QString &line : runTool("wmctrl", {"-lp"}).split('\n')) {
        const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
        // Once the process has ended, processId() is 0, which wmctrl also prints for windows
        // without a pid; isRunning() keeps those out. The id goes from hexadecimal to decimal:
        // "0x03a00007" becomes "60817415".
        if (isRunning() && columns.value(2).toLongLong() == processId())
            ids << QString::number(columns.first().toULong(nullptr, 0));
    }
    return ids;
}

QString LauncherProcess::waitForWindow()
{
    QString id;
    // The end of the process settles the wait too, and the id is then empty.
    const bool settled =
        QTest::qWaitFor([&] { return !(id = windows().value(0)).isEmpty() || !isRunning(); }, Patience);
    return settled ? id : QString();
}

bool LauncherProcess::closeWindow()
{
    const QString id = waitForWindow();
    if (!id.isEmpty())
        runTool("wmctrl", {"-i", "-c", id});
    return !id.isEmpty();
}

QString runTool(const QString &program, const QStringList &arguments, const QString &display)
{
    QProcess tool;
    if (!display.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        tool.setProcessEnvironment(environment);
    }
    tool.start(program, arguments);
    // After a timeout, the output so far is still returned; a tool that cannot start gives an
    // empty text.
    if (!QTest::qWaitFor([&] { return tool.state() == QProcess::NotRunning; }, Patience))
        qWarning("%s did not end", qPrintable(program));
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

QRect windowGeometry(const QString &window, const QString &display)
{
    // The middle part crosses the lines between position and size, which a dot would not match.
    static const QRegularExpression fields(R"(Absolute upper-left X: +(-?\d+)\s+Absolute upper-left Y: +(-?\d+))"
                                           R"([\s\S]*Width: +(\d+)\s+Height: +(\d+))");
    const auto match = fields.match(runTool("xwininfo", {"-id", window}, display));
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toInt()};
}
