#pragma once

#include <QDateTime>
#include <QMap>
#include <QStringList>

/// When this process reached each phase of its latest launch. GUI thread only.
class LaunchTimeTracker
{
public:
    enum Phase : int {
        WindowShown = 0,
        ClientViewCreated = 1,
        WebPageShown = 2,
        ProcessStarted = 3, ///< Only in an independent process.
        PackageLoaded = 4,
    };

    static LaunchTimeTracker &instance();

    void mark(Phase phase, const QDateTime &time = QDateTime::currentDateTimeUtc()) { m_times[phase] = time; }
    void clear() { m_times.clear(); }

    /// False, with \a time unchanged, when the phase has not been reached.
    bool timeOf(Phase phase, QDateTime &time) const;
    /// Milliseconds; -1 when a phase has not been reached.
    qint64 elapsed(Phase from, Phase to) const;
    qint64 elapsedTo(Phase from, const QDateTime &time) const;

private:
    QMap<Phase, QDateTime> m_times;
};

/// Posts a performance event, unless \a elapsed is not a positive number.
void reportPluginPerf(const QString &appId, const QString &reportType, const QString &elapsed,
                      const QStringList &extras = {});
