#include "tuzlite/script/kasyncscheduler.h"

#include "os/processend.h"
#include "tuzlite/telemetry/kxloggerlite.h"

#include <QCoreApplication>
#include <QRunnable>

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

/// Runs one task on the pool, which destroys it once it has run, or when the pool is cleared before it began; until
/// then it counts as running work.
class TaskRun final : public QRunnable
{
public:
    /// Where the task stands. The pool's thread and the GUI thread each move it on once: whichever comes first decides
    /// whether the task runs, or is dropped unrun.
    enum class Phase { Queued, Running, Dropped };
    using SharedPhase = std::shared_ptr<std::atomic<Phase>>;

    TaskRun(KAsyncScheduler *scheduler, KAsyncTask *task, SharedPhase phase, KAsyncJob job)
        : m_scheduler(scheduler)
        , m_task(task)
        , m_phase(std::move(phase))
        , m_job(std::move(job))
    {
    }

    void run() override
    {
        // A task that was dropped has been destroyed already.
        if (Phase queued = Phase::Queued; !m_phase->compare_exchange_strong(queued, Phase::Running))
            return;
        if (!m_task->stopRequested())
            m_task->doRun();
        QMetaObject::invokeMethod(
            m_scheduler, [scheduler = m_scheduler, task = m_task] { scheduler->complete(task); }, Qt::QueuedConnection);
    }

private:
    KAsyncScheduler *const m_scheduler;
    KAsyncTask *const m_task;
    const SharedPhase m_phase;
    KAsyncJob m_job;
};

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
    const auto phase = std::make_shared<std::atomic<TaskRun::Phase>>(TaskRun::Phase::Queued);
    // The task is the receiver: once it has completed, its owner's end no longer concerns it.
    connect(owner, &QObject::destroyed, task, [task, phase] {
        if (auto queued = TaskRun::Phase::Queued; phase->compare_exchange_strong(queued, TaskRun::Phase::Dropped))
            delete task;
        else
            task->requestStop();
    });
    m_pool.start(new TaskRun(this, task, phase, startJob()));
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
