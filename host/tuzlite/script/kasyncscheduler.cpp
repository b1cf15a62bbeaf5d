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
    m_pool.clear();
    // Tasks are children until they complete, so these are the ones that may still run.
    for (KAsyncTask *task : findChildren<KAsyncTask *>(QString(), Qt::FindDirectChildrenOnly))
        task->requestStop();
}

void KAsyncScheduler::addTask(KAsyncTask *task)
{
    // As a child, a task that never completes is still destroyed, and on this thread.
    task->setParent(this);
    // The job ends with the pool's copy of the function: once it has run, or when it is dropped unrun.
    const auto job = std::make_shared<KAsyncJob>(startJob());
    m_pool.start([this, task, job] {
        task->doRun();
        const auto complete = [task] {
            const std::unique_ptr<KAsyncTask> owner(task);
            task->setParent(nullptr);
            if (!task->stopRequested())
                task->onComplete();
        };
        QMetaObject::invokeMethod(this, complete, Qt::QueuedConnection);
    });
}

KAsyncJob KAsyncScheduler::startJob()
{
    return KAsyncJob(m_work);
}

} // namespace tuzlite
