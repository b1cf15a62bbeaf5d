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
