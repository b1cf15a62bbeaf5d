#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <cstdlib>
#include <memory>

namespace tuzlite {

struct RunningWork;

/// A piece of background work. It is made, completed and destroyed on the GUI thread.
class TUZLITE_EXPORT KAsyncTask : public QObject
{
    Q_OBJECT

public:
    /// Runs on a worker thread. Work that may wait on another process should end soon once stopRequested() is true.
    virtual void doRun() = 0;
    /// Runs on the GUI thread once doRun() has returned.
    virtual void onComplete() = 0;

    /// True once the result will not be used: the task's owner or the application is ending. May be read on any thread.
    bool stopRequested() const { return m_stopRequested; }
    void requestStop() { m_stopRequested = true; }

private:
    std::atomic_bool m_stopRequested = false;
};

/// Stands for background work that runs on a thread which the scheduler does not own, such as a library's: the end
/// of the application waits for it, within the same bound, as for the scheduler's own tasks. The work counts as
/// running until the object is destroyed or finish() is called, on any thread. Movable; an empty one stands for none.
class TUZLITE_EXPORT KAsyncJob
{
public:
    KAsyncJob() = default;
    KAsyncJob(KAsyncJob &&other) noexcept = default;
    KAsyncJob &operator=(KAsyncJob &&other) noexcept;
    ~KAsyncJob();

    void finish();

private:
    friend class KAsyncScheduler;
    explicit KAsyncJob(std::shared_ptr<RunningWork> work);

    std::shared_ptr<RunningWork> m_work;
};

/// The one place where the process runs background work: tasks on a pool of threads, and the jobs of others that it
/// is told of. It alone decides how long the end of the process waits for them.
///
/// Each task belongs to an owner, such as the document of the page that asked for it, and ends with it: once the
/// owner is destroyed, the task is dropped if it has not started, and otherwise asked to stop; either way it is never
/// completed, so that no result reaches whoever comes after the owner, and the process goes on with the work of the
/// others.
///
/// When the application's event loop ends, the tasks that have not started are dropped and the others are asked to
/// stop. The destructor, which runs with the application object's, waits for the work that still runs, but no longer
/// than QuitWaitMs after the end of the loop (or after its own start, without a loop). Work that runs longer is
/// abandoned: the process ends there and then, since the clean-up that follows the application object could take away
/// code or data that a worker still uses. It ends with the event loop's result (setExitStatus()), or with failure when
/// no loop has ended through KCoreApplication::exec(), as a test's process does. No task is completed after the loop
/// has ended.
class TUZLITE_EXPORT KAsyncScheduler : public QObject
{
    Q_OBJECT

public:
    /// How long the end of the process waits for its background work, from the end of the event loop.
    static constexpr int QuitWaitMs = 1000;

    explicit KAsyncScheduler(QObject *parent = nullptr);
    ~KAsyncScheduler() override;

    /// Takes \a task over, as work of \a owner. A null owner has ended already, and the task is then dropped at once,
    /// as it is once the event loop has ended.
    void addTask(KAsyncTask *task, QObject *owner);
    /// Counts work that another thread does from now until the job goes.
    KAsyncJob startJob();
    /// The status with which the process ends should it abandon its work; KCoreApplication::exec() sets it.
    void setExitStatus(int status) { m_exitStatus = status; }

private:
    void stop();
    /// Completes \a task, which has run, and destroys it.
    void complete(KAsyncTask *task);

    const std::shared_ptr<RunningWork> m_work;
    bool m_stopped = false;
    int m_exitStatus = EXIT_FAILURE;
    QDeadlineTimer m_quitDeadline;
    QThreadPool m_pool;
};

} // namespace tuzlite
