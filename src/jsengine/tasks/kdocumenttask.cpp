#include "jsengine/tasks/kdocumenttask.h"

#include "infrastructure/util/logline.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "tuzlite/script/kmessagewindow.h"
#include "tuzlite/util/jsonhelper.h"

#include <QSharedMemory>
#include <QUuid>

namespace {

constexpr qint32 Unanswered = -1;

QVector<KMessageWindow::Handle> serviceWindows()
{
    return KMessageWindow::findAll("DCDF7F48-842B-461A-8728-48A398E28834_tembrocore", "ThreadRunnerWindow_tembrocore");
}

/// The service reads the local 8-bit encoding, which may lack characters; JSON's escapes are the same in all of them.
QByteArray toAsciiJson(const QVariantMap &map)
{
    constexpr char16_t LastAscii = 0x7f;
    QByteArray json;
    for (const QChar unit : JsonHelper::variantMapSerialize(map)) {
        if (unit.unicode() <= LastAscii)
            json += unit.toLatin1();
        else
            json += "\\u" + QByteArray::number(unit.unicode(), 16).rightJustified(4, '0');
    }
    return json;
}

} // namespace

KDocumentTask::KDocumentTask(const QString &method, const QVariant &arguments, const Completion &completion)
    : m_method(method)
    , m_arguments(arguments)
    , m_completion(completion)
{
}

void KDocumentTask::copyDocument(const QString &path, QObject *owner, const Completion &completion)
{
    start("copyDocument", path, owner, completion);
}

void KDocumentTask::copyText(const QString &text, QObject *owner, const Completion &completion)
{
    start("copyText", text, owner, completion);
}

void KDocumentTask::start(const QString &method, const QVariant &arguments, QObject *owner,
                          const Completion &completion)
{
    if (!completion || !owner)
        return;
    if (serviceWindows().size() > 1)
        completion(SeveralDocuments);
    else if (KCoreApplication *host = KCoreApplication::instance())
        host->asyncScheduler()->addTask(new KDocumentTask(method, arguments, completion), owner);
}

void KDocumentTask::doRun()
{
    const QString where = "KDocumentTask::doRun";
    const QVector<KMessageWindow::Handle> windows = serviceWindows();
    if (windows.isEmpty()) {
        logInfo(where, "No Opened Documents.");
        return;
    }

    // This fails, too, when the name is in use.
    QSharedMemory replyBlock(QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!replyBlock.create(sizeof(qint32))) {
        logWarning(where, "cannot make the reply block.", {{"error", replyBlock.errorString()}});
        return;
    }
    auto *const reply = static_cast<volatile qint32 *>(replyBlock.data());
    replyBlock.lock();
    *reply = Unanswered;
    replyBlock.unlock();

    const QByteArray message = toAsciiJson({{"method", m_method}, {"args", m_arguments}, {"retmem", replyBlock.key()}});
    for (const KMessageWindow::Handle &window : windows) {
        if (stopRequested())
            return;
        if (!KMessageWindow::exists(window))
            continue;
        logInfo(where, QString("start doc service query method:%1 hwnd:%2.").arg(m_method).arg(window.number));
        // An app that quits does not wait for a service that has hung.
        KMessageWindow::sendCopyData(window, message, [this] { return stopRequested(); });
        const qint32 answer = *reply;
        logInfo(where, QString("end doc service query result:%1.").arg(answer));
        if (answer >= 0) {
            m_result = answer;
            return;
        }
    }
}
