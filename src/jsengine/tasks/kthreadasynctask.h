#pragma once

#include "tuzlite/script/kasyncscheduler.h"

#include <QVariant>

#include <functional>

/// Runs a function on a worker thread, and hands its value to another on the GUI thread, as the work of an owner that
/// it ends with (tuzlite::KAsyncScheduler).
class KThreadAsyncTask final : public tuzlite::KAsyncTask
{
public:
    /// True once the result is no longer wanted; work of several steps asks it between them.
    using StopRequested = std::function<bool()>;
    using Work = std::function<QVariant(const StopRequested &stopRequested)>;
    using Completion = std::function<void(const QVariant &)>;

    /// Does nothing when either function is empty, or when \a owner is null, having ended.
    static void runAsync(QObject *owner, Work work, Completion completion);

    void doRun() override
    {
        m_result = m_work([this] { return stopRequested(); });
    }
    void onComplete() override { m_completion(m_result); }

private:
    KThreadAsyncTask(Work work, Completion completion);

    const Work m_work;
    const Completion m_completion;
    QVariant m_result;
};
