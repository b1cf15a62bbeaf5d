/*
 * Runs a program on a display of its own through a script, and learns both from the one line that
 * the shell prints first. The window queries then pass that display's name to the tools.
 * Destruction ends the program first and the script after it.
 */
#include "support/freshdisplay.h"

#include "support/launcherprocess.h"
#include "support/patience.h"
#include "support/testpaths.h"

#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <tuple>

namespace {

/// Tells the display and the process id, then becomes the program.
constexpr char Announce[] = R"(echo "$DISPLAY $$"; exec "$@")";

} // namespace

FreshDisplay::FreshDisplay(const QStringList &command)
{
    // The second "sh" becomes $0, which leaves the command alone in "$@". As exec keeps the
    // process id, $$ is the program's own.
    m_display.start(TestPaths::source("scripts/with-display"), QStringList{"sh", "-c", Announce, "sh"} + command);
    if (!m_display.waitForStarted(Patience)
        || !QTest::qWaitFor([this] { return m_display.canReadLine() || m_display.state() == QProcess::NotRunning; },
                            Patience)
        || !m_display.canReadLine())
        return;
    // ":7 4242" gives the name ":7" and the id 4242. An unreadable id becomes 0, which the
    // destructor must not signal: kill() would take it for the caller's process group.
    const QStringList announced = QString::fromUtf8(m_display.readLine()).split(' ');
    m_name = announced.value(0).trimmed();
    m_programPid = announced.value(1).trimmed().toLongLong();
}

FreshDisplay::~FreshDisplay()
{
    // The script cleans its display up once its program has gone; killed itself, it could not.
    if (m_programPid > 0)
        ::kill(pid_t(m_programPid), SIGTERM);
    if (!m_display.waitForFinished(Patience))
        m_display.kill();
}

QString FreshDisplay::runTool(const QString &program, const QStringList &arguments) const
{
    return ::runTool(program, arguments, m_name);
}

QString FreshDisplay::waitForWindow(const QString &title) const
{
    const QString pattern = '^' + QRegularExpression::escape(title) + '$';
    QString id;
    // Gives up early once the script has ended, and the id is then empty.
    std::ignore = QTest::qWaitFor(
        [&] {
            id = runTool("xdotool", {"search", "--onlyvisible", "--name", pattern}).section('\n', 0, 0);
            return !id.isEmpty() || m_display.state() == QProcess::NotRunning;
        },
        Patience);
    return id;
}

QRect FreshDisplay::geometry(const QString &window) const
{
    return windowGeometry(window, m_name);
}
