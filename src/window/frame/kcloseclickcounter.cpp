/*
 * Groups clicks on a close button into series of one second and tells whether a series is long
 * enough to force the close. The first click starts the timer, later ones only raise the count,
 * and seriesEnded follows when the time is up. The number needed comes from the configuration.
 */
#include "window/frame/kcloseclickcounter.h"

#include "tuzlite/apps/kfpccomb.h"

namespace {

constexpr int SeriesMs = 1000;

int readForceClickCount()
{
    constexpr int ConfigItem = 65259;
    constexpr int DefaultCount = 5;

    KFpccomb *config = KFpccomb::instance();
    if (!config)
        return DefaultCount;

    const QVector<KFpccombData> entries = config->getData(ConfigItem);
    for (const KFpccombData &entry : entries) {
        const auto value = entry.params.constFind("forceClickCount");
        if (!entry.valid || value == entry.params.cend())
            continue;
        // Read as 0, a value that is no number would force every close, overruling an app that keeps unsaved work.
        bool isNumber = false;
        const double count = value->toDouble(&isNumber);
        return isNumber ? qRound(qBound(0.0, count, 1e6)) : DefaultCount;
    }
    return DefaultCount;
}

} // namespace

KCloseClickCounter::KCloseClickCounter(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &KCloseClickCounter::seriesEnded);
}

void KCloseClickCounter::click()
{
    if (!m_timer.isActive()) {
        // Reset here and not at the timeout, so that a slot on seriesEnded still reads the
        // finished count.
        m_count = 0;
        m_timer.start(SeriesMs);
    }
    ++m_count;
}

bool KCloseClickCounter::forcesClose() const
{
    // Read once per process, at the first call; a later change of the configuration has no effect.
    static const int forceClickCount = readForceClickCount();
    return m_count >= forceClickCount;
}
