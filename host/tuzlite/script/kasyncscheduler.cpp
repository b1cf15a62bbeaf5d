#include "tuzlite/script/kasyncscheduler.h"

#include <memory>

namespace tuzlite {

KAsyncScheduler::KAsyncScheduler(QObject *parent)
    : QObject(parent)
{
}

KAsyncScheduler::~KAsyncScheduler()
{
    m_pool.clear();
    // Pending tasks are children until they complete, so these are the ones that may still run.
    for (KAsyncTask *task : findChildren<KAsyncTask *>(QString(), Qt::FindDirectChildrenOnly))
        task->requestStop();
    m_pool.waitForDone();
}

void KAsyncScheduler::addTask(KAsyncTask *task)
{
    // As a child, a task that never completes is still destroyed, and on this thread.
    task->setParent(this);
    m_pool.start([this, task] {
        task->doRun();
        const auto complete = [task] {
            const std::unique_ptr<KAsyncTask> owner(task);
            task->setParent(nullptr);
            task->onComplete();
        };
        QMetaObject::invokeMethod(this, complete, Qt::QueuedConnection);
    });
}

} // namespace tuzlite
