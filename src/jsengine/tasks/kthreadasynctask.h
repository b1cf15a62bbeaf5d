#pragma once

#include "tuzlite/script/kasyncscheduler.h"

#include <QVariant>

#include <functional>

/// Runs a function on a worker thread, and hands its value to another on the GUI thread.
class KThreadAsyncTask final : public tuzlite::KAsyncTask
{
public:
    using Work = std::function<QVariant()>;
    using Completion = std::function<void(const QVariant &)>;

    /// Does nothing when either function is empty.
    static void runAsync(Work work, Completion completion);

    void doRun() override { m_result = m_work(); }
    void onComplete() override { m_completion(m_result); }

private:
    KThreadAsyncTask(Work work, Completion completion);

    const Work m_work;
    const Completion m_completion;
    QVariant m_result;
};
