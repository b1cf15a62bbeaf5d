#include "tuzlite/script/kasyncscheduler.h"

#include "os/processend.h"
#include "tuzlite/telemetry/kxloggerlite.h"

#include <QCoreApplication>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace tuzlite {

/// The count of the work that runs, which any thread may change.
struct RunningWork
{
    std::mutex mutex;
    std::condition_variable finished;
    int count = 0;

    /// The count of what still runs at \a deadline, or once none does.
    int waitUntilNone(QDeadlineTimer deadline)
    {
        std::unique_lock lock(mutex);
        finished.wait_for(lock, std::chrono::milliseconds(deadline.remainingTime()), [this] { return count == 0; });
        return count;
    }
};

KAsyncJob::KAsyncJob(std::shared_ptr<RunningWork> work)
    : m_work(std::move(work))
{
    const std::lock_guard lock(m_work->mutex);
    ++m_work->count;
}

KAsyncJob &KAsyncJob::operator=(KAsyncJob &&other) noexcept
{
    finish();
    m_work = std::move(other.m_work);
    return *this;
}

KAsyncJob::~KAsyncJob()
{
    finish();
}

void KAsyncJob::finish()
{
    const std::shared_ptr<RunningWork> work = std::exchange(m_work, nullptr);
    if (!work)
        return;
    const std::lock_guard lock(work->mutex);
    if (--work->count == 0)
        work->finished.notify_all();
}

KAsyncScheduler::KAsyncScheduler(QObject *parent)
    : QObject(parent)
    , m_work(std::make_shared<RunningWork>())
{
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &KAsyncScheduler::stop);
}

KAsyncScheduler::~KAsyncScheduler()
{
    stop();
    if (const int running = m_work->waitUntilNone(m_quitDeadline)) {
        KxLoggerLite::writeWarning("tuzlite", QString("[KAsyncScheduler] The process ends without waiting for its "
                                                      "background work. running: %1, exit status: %2")
                                                  .arg(running)
                                                  .arg(m_exitStatus));
        os::endProcessNow(m_exitStatus);
    }
}

void KAsyncScheduler::stop()
{
    if (std::exchange(m_stopped, true))
        return;
    m_quitDeadline.setRemainingTime(QuitWaitMs);
    // The runs that have not started go, and with them their place among the running work.
    m_pool.clear();
    // Tasks are children until they complete, so these are the ones that may still run.
    for (KAsyncTask *task : findChildren<KAsyncTask *>(QString(), Qt::FindDirectChildrenOnly))
        task->requestStop();
}

void KAsyncScheduler::addTask(KAsyncTask *task, QObject *owner)
{
    if (!owner || m_stopped) {
        delete task;
        return;
    }
    // As a child, a task that never completes is still destroyed, and on this thread.
    task->setParent(this);
    // The pool's thread and the GUI thread each take the task at most once: whichever comes first decides whether
    // it runs, or is dropped unrun.
    const auto taken = std::make_shared<std::atomic_bool>(false);
    // The task is the receiver: once it has completed, its owner's end no longer concerns it.
    connect(owner, &QObject::destroyed, task, [task, taken] {
        if (!taken->exchange(true))
            delete task;
        else
            task->requestStop();
    });
    // The job ends with the pool's copy of the function: once it has run, or when it is dropped unrun.
    const auto job = std::make_shared<KAsyncJob>(startJob());
    m_pool.start([this, task, taken, job] {
        // A task that was dropped has been destroyed already.
        if (taken->exchange(true))
            return;
        if (!task->stopRequested())
            task->doRun();
        QMetaObject::invokeMethod(
            this, [this, task] { complete(task); }, Qt::QueuedConnection);
    });
}

void KAsyncScheduler::complete(KAsyncTask *task)
{
    const std::unique_ptr<KAsyncTask> owned(task);
    task->setParent(nullptr);
    if (!task->stopRequested())
        task->onComplete();
}

KAsyncJob KAsyncScheduler::startJob()
{
    return KAsyncJob(m_work);
}

} // namespace tuzlite
