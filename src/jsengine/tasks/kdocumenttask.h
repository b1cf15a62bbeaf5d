#pragma once

#include "tuzlite/script/kasyncscheduler.h"

#include <QVariant>

#include <functional>

/// One request to the document service, which has a message window in each open document.
///
/// The message is the JSON text of {"method", "args", "retmem"}. Before the service returns from it, it writes its
/// answer, a 32-bit number of 0 or more, into the QSharedMemory whose key is "retmem".
class KDocumentTask final : public tuzlite::KAsyncTask
{
public:
    /// Receives the service's answer, or one of these.
    enum Result { NoAnswer = 1, SeveralDocuments = 2 };
    using Completion = std::function<void(int result)>;

    // With several documents open these complete at once. The request is work of \a owner, and ends with it
    // (tuzlite::KAsyncScheduler): a null owner has ended, and nothing is asked.
    static void copyDocument(const QString &path, QObject *owner, const Completion &completion);
    static void copyText(const QString &text, QObject *owner, const Completion &completion);

    void doRun() override;
    void onComplete() override { m_completion(m_result); }

private:
    KDocumentTask(const QString &method, const QVariant &arguments, const Completion &completion);

    static void start(const QString &method, const QVariant &arguments, QObject *owner, const Completion &completion);

    const QString m_method;
    const QVariant m_arguments;
    const Completion m_completion;
    int m_result = NoAnswer;
};
