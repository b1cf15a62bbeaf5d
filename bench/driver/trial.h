#pragma once

#include <QStringList>

#include <functional>

#include <sys/types.h>

/// The processes of one measurement: those started here and all that they start, even detached. They end with the
/// trial, so there is only one at a time. Whatever fails or takes too long throws, with the programs' output.
class Trial
{
public:
    /// \a environment has "NAME=value" entries that are added to the driver's own.
    explicit Trial(QStringList environment = {});
    ~Trial();
    Q_DISABLE_COPY_MOVE(Trial)

    pid_t start(const QString &program, const QStringList &arguments = {});
    /// Writes to the programs' stdin.
    void send(char command);

    /// The value of the next report called \a name; see bench/report.h.
    double waitForReport(const char *name);
    /// Milliseconds from the last start() to the moment that the next report called \a name holds.
    double timeToReport(const char *name);
    /// Milliseconds from the last start() to the successful end of that program.
    double timeToExit();

    void waitUntil(const std::function<bool()> &condition) const;
    /// Returns when the processes have next to nothing left to do.
    void waitUntilQuiet() const;

    /// The proportional set size of all processes together, in megabytes.
    double totalPss() const;
    /// The resident set size of the program started last, in megabytes.
    double rss() const;

    /// All that the programs have printed up to the last report that was waited for.
    QByteArray output() const { return m_output.left(m_consumed); }

private:
    [[noreturn]] void fail(const QString &reason) const;

    QStringList m_environment;
    int m_inputPipe[2] = {-1, -1};
    int m_outputPipe[2] = {-1, -1};
    QByteArray m_output;
    int m_consumed = 0;
    pid_t m_lastProcess = 0;
    double m_lastStart = 0;
};
