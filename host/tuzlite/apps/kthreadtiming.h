#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QObject>

/// Says whether the process has finished starting, so that optional work can stay out of the way until then.
class TUZLITE_EXPORT KThreadTiming : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool isThreadTimingFinished() const { return m_finished; }
    /// Called by whoever owns the process once the main thread is up; later calls do nothing.
    void notifyThreadTiming();

signals:
    void threadTiming();

private:
    bool m_finished = false;
};
