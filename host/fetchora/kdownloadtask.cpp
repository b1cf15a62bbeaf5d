/*
 * Carries a transfer from its parameters to one signal. attach() picks the id, setOption() may
 * then change the time-out, and run() takes the parameters out of the manager, checks them and
 * starts the request. Arriving data goes to a QSaveFile for a Download with a path, or else waits
 * in the reply under a size limit. finish() fills m_response and m_data and emits the outcome;
 * refusals and files that cannot be opened go through failLater() instead. Both report from the
 * event loop, after run() has returned.
 */
#include "fetchora/kdownloadtask.h"

#include "os/wholefile.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

namespace {

// Redirects count as failures too: a POST answered with 302 is not followed, and ends as an
// HttpError.
constexpr int FirstNonSuccessStatus = 300;
/// What a reply that is kept in memory may hold.
constexpr qint64 MaxReplyInMemory = 16 << 20;

// Empty for an operation that is not in the table, which refusalOf() relies on to reject it before
// a request is made.
QByteArray verbOf(int operation)
{
    static const QHash<int, QByteArray> verbs{{KDownloadParams::Download, "GET"},
                                              {KDownloadParams::Post, "POST"},
                                              {KDownloadParams::Put, "PUT"},
                                              {KDownloadParams::Get, "GET"},
                                              {KDownloadParams::Delete, "DELETE"}};
    return verbs.value(operation);
}

KDownloadErrorInfo makeError(int code, const QString &message, const KDownloadParams &params)
{
    KDownloadErrorInfo error;
    error.code = code;
    error.message = message;
    error.url = QUrl(params.url()).toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    return error;
}

/// Why the transfer must not start; empty when it may.
QString refusalOf(const KDownloadParams &params)
{
    const QUrl url(params.url());
    if (!KDownloadMgr::isSecureUrl(url))
        return "the address is neither https nor on this machine";
    if (url.scheme() == "https" && !params.isSSLEnabled())
        return "SSL is not enabled";
    if (verbOf(params.operation()).isEmpty())
        return "unknown operation";
    for (const auto &[name, value] : params.headers()) {
        // A line break would end the header early and let the rest pass for another header.
        const QString line = name + value;
        if (line.contains('\r') || line.contains('\n'))
            return "a header holds a line break";
    }
    return {};
}

QNetworkRequest makeRequest(const KDownloadParams &params, int timeoutMs)
{
    static const QHash<int, QNetworkRequest::Priority> priorities{
        {KDownloadParams::LowPriority, QNetworkRequest::LowPriority},
        {KDownloadParams::NormalPriority, QNetworkRequest::NormalPriority},
        {KDownloadParams::HighPriority, QNetworkRequest::HighPriority}};

    QNetworkRequest request(params.url());
    request.setPriority(priorities.value(params.priority()));
    request.setTransferTimeout(timeoutMs);
    // The connections are shared between callers; cookies must not be.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // A redirect carries the headers along, and turns a write into a read that would look like its success.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, verbOf(params.operation()) == "GET"
                                                                       ? QNetworkRequest::SameOriginRedirectPolicy
                                                                       : QNetworkRequest::ManualRedirectPolicy);
    // Set before the caller's headers, so that a "Content-Type" among them replaces this default.
    if (!params.uploadData().isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // To Qt a null value means "no such header".
    for (const auto &[name, value] : params.headers())
        request.setRawHeader(name.toUtf8(), value.isEmpty() ? QByteArray("") : value.toUtf8());
    return request;
}

KDownloadHeaders headersOf(const QNetworkReply *reply)
{
    KDownloadHeaders headers;
    // A value "a=1\nb=2" becomes two entries of the same name; an empty value still gives one
    // entry.
    for (const auto &[name, joined] : reply->rawHeaderPairs()) {
        // Qt joins repeated "Set-Cookie" headers with line feeds.
        for (const QByteArray &value : joined.split('\n'))
            headers.append({QString::fromUtf8(name), QString::fromUtf8(value)});
    }
    return headers;
}

// The order of the checks matters. An abort for size looks like a cancel to Qt and would pass for
// a time-out if it were not tested first. The status comes before Qt's error, because Qt has error
// codes of its own for answers such as 404, and none for a redirect that was left alone.
KDownloadErrorInfo errorOf(const QNetworkReply *reply, int status, const KDownloadParams &params)
{
    if (KDownloadMgr::isOverLimit(reply))
        return makeError(KDownloadErrorInfo::NetworkError, "the reply is too large", params);
    if (status >= FirstNonSuccessStatus)
        return makeError(KDownloadErrorInfo::HttpError, QString("HTTP status %1").arg(status), params);
    switch (reply->error()) {
    case QNetworkReply::NoError:
        return {};
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return makeError(KDownloadErrorInfo::TimedOut, KDownloadMgr::failureOf(reply), params);
    case QNetworkReply::SslHandshakeFailedError:
        return makeError(KDownloadErrorInfo::TlsError, reply->errorString(), params);
    default:
        return makeError(KDownloadErrorInfo::NetworkError, reply->errorString(), params);
    }
}

} // namespace

KDownloadTask::KDownloadTask(QObject *parent)
    : QObject(parent)
{
    // The alias is registered under its own name, since queued connections look argument types up
    // by the name in the signal.
    qRegisterMetaType<TASKID>("TASKID");
    qRegisterMetaType<KDownloadErrorInfo>();
}

void KDownloadTask::attach(TASKID id)
{
    m_attached = id;
    // Without this, a time-out set for the previous transfer would carry over to this one.
    m_timeoutMs = KDownloadMgr::StalledTransferMs;
}

void KDownloadTask::setOption(Option option, int value)
{
    if (option == Timeout)
        m_timeoutMs = value;
}

bool KDownloadTask::run()
{
    KDownloadMgr *manager = KDownloadMgr::defaultInstance();
    const TASKID id = m_attached;
    // Taking removes the entry, so a second run() of the same id returns false. So does a task
    // that was never attached, as ids start at 1.
    const std::optional<KDownloadParams> params = manager->takeTask(id);
    if (!params)
        return false;

    if (const QString refusal = refusalOf(*params); !refusal.isEmpty()) {
        failLater(id, makeError(KDownloadErrorInfo::InvalidRequest, refusal, *params));
        return true;
    }

    const QNetworkRequest request = makeRequest(*params, m_timeoutMs);
    const QByteArray verb = verbOf(params->operation());
    // get() sends no body, so a GET that has one goes through sendCustomRequest().
    QNetworkReply *reply = verb == "GET" && params->uploadData().isEmpty()
                               ? manager->network()->get(request)
                               : manager->network()->sendCustomRequest(request, verb, params->uploadData());
    // Otherwise the network manager would own the reply, and the transfer would outlive this task.
    reply->setParent(this);

    QSaveFile *file = nullptr;
    if (params->operation() == KDownloadParams::Download && !params->savePath().isEmpty()) {
        // The reply owns the file, so deleting the reply also discards a file that was not
        // committed.
        file = new QSaveFile(params->savePath(), reply);
        if (QString reason; !os::openWholeFile(*file, &reason)) {
            failLater(id, makeError(KDownloadErrorInfo::FileError, reason, *params));
            delete reply;
            return true;
        }
        // Written as it arrives, so a large file does not pile up in memory; that is why no size
        // limit applies on this branch.
        connect(reply, &QIODevice::readyRead, file, [reply, file] { os::writeToWholeFile(*file, reply->readAll()); });
    } else {
        KDownloadMgr::abortWhenLarger(reply, MaxReplyInMemory);
    }

    // Queued, because a receiver may run an event loop or delete this task, and the reply with it.
    connect(
        reply, &QNetworkReply::finished, this, [=] { finish(id, *params, reply, file); }, Qt::QueuedConnection);
    return true;
}

void KDownloadTask::failLater(TASKID id, const KDownloadErrorInfo &error)
{
    const auto report = [this, id, error] {
        // Cleared only when the report is due: until then response() and getData() still describe
        // the transfer reported before.
        m_response = {};
        m_data.clear();
        emit onError(id, error);
    };
    QMetaObject::invokeMethod(this, report, Qt::QueuedConnection);
}

void KDownloadTask::finish(TASKID id, const KDownloadParams &params, QNetworkReply *reply, QSaveFile *file)
{
    reply->disconnect(this);
    // Deferred, because the reply and the file it owns are still read below.
    reply->deleteLater();

    // A reply that was aborted may be closed, and reading a closed device yields only a warning.
    const QByteArray received = reply->isOpen() ? reply->readAll() : QByteArray();
    const bool isDownload = params.operation() == KDownloadParams::Download;
    m_response = {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), headersOf(reply),
                  isDownload ? QByteArray() : received};
    m_data = isDownload ? received : QByteArray();

    const qint64 size = received.size() + (file ? file->size() : 0);
    KDownloadErrorInfo error = errorOf(reply, m_response.status, params);
    // The target is replaced only when the transfer itself succeeded; a failed one leaves the file
    // uncommitted. A failed commit turns success into a FileError.
    if (QString reason; !error.code && file && !os::commitWholeFile(*file, &reason))
        error = makeError(KDownloadErrorInfo::FileError, reason, params);
    if (!error.code) {
        // No member is touched after either signal, as a receiver may delete this task.
        emit onSuccess(id, params.url());
        return;
    }
    // makeError() does not know these values, so errors that failLater() reports keep them at 0.
    error.networkError = reply->error();
    error.httpStatus = m_response.status;
    error.bytesReceived = size;
    emit onError(id, error);
}
