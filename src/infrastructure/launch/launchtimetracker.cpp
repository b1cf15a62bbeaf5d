#include "infrastructure/launch/launchtimetracker.h"

#include "tuzlite/telemetry/kdcinfoc.h"

LaunchTimeTracker &LaunchTimeTracker::ofProcess()
{
    static LaunchTimeTracker tracker;
    return tracker;
}

void LaunchTimeTracker::mark(Phase phase, const QDateTime &time)
{
    if (!m_times.contains(phase))
        m_times.insert(phase, time);
}

qint64 LaunchTimeTracker::elapsed(Phase from, Phase to) const
{
    return m_times.contains(to) ? elapsedTo(from, m_times[to]) : -1;
}

qint64 LaunchTimeTracker::elapsedTo(Phase from, const QDateTime &time) const
{
    return m_times.contains(from) ? m_times[from].msecsTo(time) : -1;
}

QString LaunchSpan::measure(const LaunchTimeTracker &times, const QDateTime &reported) const
{
    return QString::number(to ? times.elapsed(from, *to) : times.elapsedTo(from, reported));
}

void reportPluginPerf(const QString &appId, const QString &reportType, const QString &elapsed,
                      const QStringList &extras)
{
    if (appId.isEmpty() || reportType.isEmpty() || elapsed.toInt() <= 0)
        return;
    TelemetryFields fields = {{"appId", appId}, {"reportType", reportType}, {"elapsed", elapsed}};
    for (int i = 0; i < extras.size(); ++i)
        fields.insert(i == 0 ? "expand" : QString("expand%1").arg(i + 1), extras[i]);
    KDcInfoC::instance()->postGeneralEvent("perf_member_plugin_frame", fields);
}
