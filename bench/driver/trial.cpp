/*
 * Starts programs with their standard streams tied to two pipes, and follows them through these
 * pipes and /proc until they report, exit or go quiet. Their output gathers in one buffer, where
 * m_consumed marks how far reports have been read. The driver adopts orphans, so descendants() can
 * find detached processes and the destructor can kill them. It covers all children of the driver,
 * so two trials must not overlap.
 */
#include "bench/driver/trial.h"

#include "bench/report.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QThread>

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int TimeoutMs = 60000;
constexpr int PollIntervalMs = 10;
constexpr int QuietPeriodMs = 200;
// Less than 2 ms of processor time within the 200 ms of QuietPeriodMs, so under 1 % of one core.
constexpr qint64 QuietCpuTimeNs = 2000000;

QByteArray readProc(pid_t process, const QString &name)
{
    QFile file(QString("/proc/%1/%2").arg(process).arg(name));
    // A process may end at any moment, so a file that is gone reads as empty instead of raising an
    // error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList numberedEntries(const QString &folder)
{
    return QDir(folder).entryList({"[0-9]*"}, QDir::Dirs);
}

/// The fields of a "stat" file that follow the program's name: the state, the parent and so on.
QByteArrayList statFields(const QByteArray &stat)
{
    // The name may itself hold spaces and parentheses, hence the last ")": "7 (a b) S 1" gives "S"
    // and "1". Empty input gives one empty field, so first() works on the result.
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ');
}

QList<pid_t> descendants()
{
    QMultiHash<pid_t, pid_t> children;
    // A process that has vanished since the listing is filed under parent 0, which is not looked
    // up below.
    for (const QString &entry : numberedEntries("/proc"))
        children.insert(statFields(readProc(entry.toInt(), "stat")).value(1).toInt(), entry.toInt());
    QList<pid_t> found = children.values(getpid());
    // The list grows while it is walked, so children of children are found too, down to the last
    // generation.
    for (int i = 0; i < found.size(); ++i)
        found += children.values(found.at(i));
    return found;
}

struct Activity
{
    qint64 cpuTimeNs = 0;
    bool runnable = false;
};

Activity activity()
{
    Activity sum;
    for (const pid_t process : descendants()) {
        for (const QString &thread : numberedEntries(QString("/proc/%1/task").arg(process))) {
            // The first number in schedstat is the time spent on the processor, in nanoseconds.
            sum.cpuTimeNs += readProc(process, "task/" + thread + "/schedstat").split(' ').first().toLongLong();
            sum.runnable |= statFields(readProc(process, "task/" + thread + "/stat")).first() == "R";
        }
    }
    return sum;
}

double megabytes(pid_t process, const QByteArray &field)
{
    for (const QByteArray &line : readProc(process, "smaps_rollup").split('\n')) {
        // A line such as "Pss: 2048 kB" gives 2. The colon in the field keeps "Pss:" apart from
        // "Pss_Anon:".
        if (line.startsWith(field))
            return line.simplified().split(' ').value(1).toDouble() / 1024;
    }
    return 0;
}

/// Texts as the null-terminated array that posix_spawn takes.
struct StringArray
{
    // The pointers lead into storage, so the object has to outlive the call that uses them.
    explicit StringArray(const QStringList &texts)
    {
        for (const QString &text : texts) {
            storage << text.toUtf8();
            pointers << storage.last().data();
        }
        pointers << nullptr;
    }

    QByteArrayList storage;
    QVector<char *> pointers;
};

bool waitUntilReadable(int descriptor, const QDeadlineTimer &deadline)
{
    pollfd request{descriptor, POLLIN, 0};
    return poll(&request, 1, int(deadline.remainingTime())) > 0;
}

} // namespace

Trial::Trial(QStringList environment)
    : m_environment(std::move(environment))
{
    // Orphans become our children, which keeps a detached spare among the descendants.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    // The flag keeps these descriptors out of the programs. The copies that start() makes for the
    // standard streams do not inherit it.
    if (pipe2(m_inputPipe, O_CLOEXEC) != 0 || pipe2(m_outputPipe, O_CLOEXEC) != 0)
        fail("cannot make a pipe");
}

Trial::~Trial()
{
    // Killing a process hands its children to the driver, so the list is taken anew until it is
    // empty. Waiting fails for processes that are not yet direct children, and a later pass picks
    // them up.
    for (QList<pid_t> left = descendants(); !left.isEmpty(); left = descendants()) {
        for (const pid_t process : qAsConst(left))
            kill(process, SIGKILL);
        for (const pid_t process : qAsConst(left))
            waitpid(process, nullptr, 0);
    }
    for (const int descriptor : {m_inputPipe[0], m_inputPipe[1], m_outputPipe[0], m_outputPipe[1]})
        close(descriptor);
}

pid_t Trial::start(const QString &program, const QStringList &arguments)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // Only the first "=" separates: "A=b=c" gives the name "A" and the value "b=c". An entry
    // replaces a variable of the same name.
    for (const QString &entry : qAsConst(m_environment))
        variables.insert(entry.section('=', 0, 0), entry.section('=', 1));
    const StringArray argv(QStringList(program) + arguments);
    const StringArray envp(variables.toStringList());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, m_inputPipe[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, m_outputPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, m_outputPipe[1], STDERR_FILENO);
    // Taken before the spawn, so that creating the process counts towards the start.
    m_lastStart = bench::now();
    // The program has to be a path, as this call does not search PATH.
    const int error = posix_spawn(&m_lastProcess, argv.pointers.first(), &actions, nullptr, argv.pointers.data(),
                                  envp.pointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        fail("cannot start " + program);
    return m_lastProcess;
}

void Trial::send(char command)
{
    if (write(m_inputPipe[1], &command, 1) != 1)
        fail("cannot write to the program");
}

double Trial::waitForReport(const char *name)
{
    // The space keeps a name from matching the beginning of a longer one. For "@call 1500e-3" the
    // number after it is read as 1.5.
    const QByteArray mark = '@' + QByteArray(name) + ' ';
    const QDeadlineTimer deadline(TimeoutMs);
    forever
    {
        const int begin = m_output.indexOf(mark, m_consumed);
        const int end = begin < 0 ? -1 : m_output.indexOf('\n', begin);
        if (end >= 0) {
            // Reports that were passed over on the way are used up as well, so callers must wait
            // for reports in the order in which they arrive.
            m_consumed = end;
            return m_output.mid(begin + mark.size(), end - begin - mark.size()).toDouble();
        }
        if (!waitUntilReadable(m_outputPipe[0], deadline))
            fail(QString("no report \"%1\" came").arg(name));
        char buffer[4096];
        m_output.append(buffer, int(qMax<ssize_t>(0, read(m_outputPipe[0], buffer, sizeof buffer))));
    }
}

double Trial::timeToReport(const char *name)
{
    return waitForReport(name) - m_lastStart;
}

double Trial::timeToExit()
{
    // This descriptor becomes readable when the program ends, which puts a time limit on the
    // waiting. If it cannot be had, waitpid() below waits without one.
    const int process = int(syscall(SYS_pidfd_open, m_lastProcess, 0));
    const auto closeProcess = qScopeGuard([process] { close(process); });
    if (process >= 0 && !waitUntilReadable(process, QDeadlineTimer(TimeoutMs)))
        fail("the program does not end");
    int status = 0;
    // A status other than 0 covers both an error code and death by a signal.
    if (waitpid(m_lastProcess, &status, 0) < 0 || status != 0)
        fail("the program failed");
    return bench::now() - m_lastStart;
}

void Trial::waitUntil(const std::function<bool()> &condition) const
{
    for (const QDeadlineTimer deadline(TimeoutMs); !condition(); QThread::msleep(PollIntervalMs)) {
        if (deadline.hasExpired())
            fail("timed out");
    }
}

void Trial::waitUntilQuiet() const
{
    waitUntil([] {
        const Activity before = activity();
        QThread::msleep(QuietPeriodMs);
        const Activity after = activity();
        // A process that ends takes its time out of the second sum, and the absolute difference
        // lets that count as activity too.
        return !after.runnable && qAbs(after.cpuTimeNs - before.cpuTimeNs) < QuietCpuTimeNs;
    });
}

double Trial::totalPss() const
{
    double sum = 0;
    for (const pid_t process : descendants())
        sum += megabytes(process, "Pss:");
    return sum;
}

double Trial::rss() const
{
    return megabytes(m_lastProcess, "Rss:");
}

void Trial::fail(const QString &reason) const
{
    throw std::runtime_error((reason + '\n' + QString::fromUtf8(m_output.mid(m_consumed))).toStdString());
}
