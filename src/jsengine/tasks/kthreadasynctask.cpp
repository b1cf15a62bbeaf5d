#include "jsengine/tasks/kthreadasynctask.h"

#include "tuzlite/apps/kcoreapplication.h"

KThreadAsyncTask::KThreadAsyncTask(Work work, Completion completion)
    : m_work(std::move(work))
    , m_completion(std::move(completion))
{
}

void KThreadAsyncTask::runAsync(QObject *owner, Work work, Completion completion)
{
    if (KCoreApplication *host = KCoreApplication::instance(); host && owner && work && completion)
        host->asyncScheduler()->addTask(new KThreadAsyncTask(std::move(work), std::move(completion)), owner);
}
