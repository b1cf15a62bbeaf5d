#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>

namespace tuzlite {

/// A piece of background work. It is made, completed and destroyed on the GUI thread.
class TUZLITE_EXPORT KAsyncTask : public QObject
{
    Q_OBJECT

public:
    /// Runs on a worker thread. Work that may wait on another process should end soon once stopRequested() is true.
    virtual void doRun() = 0;
    /// Runs on the GUI thread once doRun() has returned.
    virtual void onComplete() = 0;

    /// True once the scheduler is going away, and the result will not be used; may be read on any thread.
    bool stopRequested() const { return m_stopRequested; }
    void requestStop() { m_stopRequested = true; }

private:
    std::atomic_bool m_stopRequested = false;
};

/// Runs tasks on a pool of threads. Its destructor asks the running ones to stop, waits for them and completes none.
class TUZLITE_EXPORT KAsyncScheduler : public QObject
{
    Q_OBJECT

public:
    explicit KAsyncScheduler(QObject *parent = nullptr);
    ~KAsyncScheduler() override;

    /// Takes \a task over.
    void addTask(KAsyncTask *task);

private:
    QThreadPool m_pool;
};

} // namespace tuzlite
