#pragma once

#include <QDateTime>
#include <QMap>
#include <QStringList>

#include <iterator>
#include <optional>

/// When one launch reached each of its phases. Each app's environment has its own, so that one app's times never end
/// up in another's reports. A phase counts once, when it is first reached: a reload of the package measures nothing
/// anew. GUI thread only.
class LaunchTimeTracker
{
public:
    enum Phase : int {
        WindowShown = 0,
        ClientViewCreated = 1,
        WebPageShown = 2,
        ProcessStarted = 3, ///< Only in an independent process.
        PackageLoaded = 4,
        LoadStarted = 5, ///< The environment asked for its package.
    };

    /// The times of this process, which has nothing but its start, in an independent process; each launch's own
    /// tracker begins as a copy of it.
    static LaunchTimeTracker &ofProcess();

    void mark(Phase phase, const QDateTime &time = QDateTime::currentDateTimeUtc());
    void clear() { m_times.clear(); }

    /// Milliseconds; -1 when a phase has not been reached.
    qint64 elapsed(Phase from, Phase to) const;
    qint64 elapsedTo(Phase from, const QDateTime &time) const;

    /// Whether \a earlier comes before \a later in every launch that reaches both. The phases come in the order of
    /// the process's start, the load's start, the package, the view and its page; the window is shown after the
    /// load's start, but before or after the rest, since a package that the host had loaded already has its view
    /// before the window shows.
    static constexpr bool comesBefore(Phase earlier, Phase later)
    {
        if (later == WindowShown)
            return earlier == ProcessStarted || earlier == LoadStarted;
        return earlier != WindowShown && rank(earlier) < rank(later);
    }

private:
    static constexpr int rank(Phase phase)
    {
        constexpr Phase order[] = {ProcessStarted, LoadStarted, PackageLoaded, ClientViewCreated, WebPageShown};
        for (int i = 0; i < int(std::size(order)); ++i) {
            if (order[i] == phase)
                return i;
        }
        return -1;
    }

    QMap<Phase, QDateTime> m_times;
};

/// A duration that a report gives: from a phase to one that always comes later, or, without \a to, to the moment of
/// the report, which follows every phase reached so far. Written in decimal, -1 when a phase is missing.
struct LaunchSpan
{
    const char *field;
    LaunchTimeTracker::Phase from;
    std::optional<LaunchTimeTracker::Phase> to = std::nullopt;

    /// Whether each span of a report's table runs forwards; checked where the table is made.
    template <std::size_t Count>
    static constexpr bool runForwards(const LaunchSpan (&spans)[Count])
    {
        for (const LaunchSpan &span : spans) {
            if (span.to && !LaunchTimeTracker::comesBefore(span.from, *span.to))
                return false;
        }
        return true;
    }

    QString measure(const LaunchTimeTracker &times, const QDateTime &reported) const;
};

/// Posts a performance event, unless \a elapsed is not a positive number.
void reportPluginPerf(const QString &appId, const QString &reportType, const QString &elapsed,
                      const QStringList &extras = {});
