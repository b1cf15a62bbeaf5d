#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QObject>
#include <QThreadPool>

namespace tuzlite {

/// A piece of background work. It is made, completed and destroyed on the GUI thread.
class TUZLITE_EXPORT KAsyncTask : public QObject
{
    Q_OBJECT

public:
    /// Runs on a worker thread.
    virtual void doRun() = 0;
    /// Runs on the GUI thread once doRun() has returned.
    virtual void onComplete() = 0;
};

/// Runs tasks on a pool of threads. Its destructor waits for the running ones and completes none.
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
