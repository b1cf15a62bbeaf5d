#include "opensdk/network/kopenplatnetworkproc.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>

namespace {

/// Stands for the status of a reply that cannot hold one, such as the HTML page of a proxy.
constexpr int UnreadableStatus = -1;
/// How much of a failed reply its message quotes. The message ends up in logs and on error pages, and a server that
/// answers with a whole file would otherwise freeze whatever lays it out.
constexpr int QuotedReplyLength = 1024;

QString quoted(const QString &reply)
{
    return reply.size() <= QuotedReplyLength ? reply : reply.left(QuotedReplyLength) + QChar(0x2026);
}

} // namespace

KOpenPlatNetworkProc::KOpenPlatNetworkProc(QObject *parent)
    : KCommonNetWorkProc(parent)
    , m_credentials(opensdk::loadOpenPlatCredentials())
{
}

bool KOpenPlatNetworkProc::parseResponse(opensdk::RequestTask *task)
{
    if (!task || !task->task)
        return false;

    const QString text = responseText(task->task);
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    const QJsonObject reply = document.object();
    const int status = text.isEmpty() || document.isObject() ? reply.value("status").toInt() : UnreadableStatus;
    if (status != 0) {
        task->errorCode = opensdk::RequestTask::ServiceError;
        task->errorMessage = QString("%3 respond failed, status = %1, respond = %2")
                                 .arg(QString::number(status), quoted(text), metaObject()->className());
        return false;
    }
    task->response = reply.toVariantMap();
    return true;
}

QString KOpenPlatNetworkProc::openPlatSignature(const QString &path, const QString &verb, const QString &body,
                                                const QString &time, const QString &secretKey) const
{
    const QString signedText = path + verb + body + time + secretKey;
    return QCryptographicHash::hash(signedText.toUtf8(), QCryptographicHash::Md5).toHex();
}

bool KOpenPlatNetworkProc::addOpenPlatHeaders(KDownloadParams *params, const QString &path, const QString &verb,
                                              const QString &body)
{
    if (!params)
        return false;

    const QString time = QString::number(quint32(QDateTime::currentSecsSinceEpoch()));
    params->setHeader("time", time);
    params->setHeader("key", accessId());
    params->setHeader("sign", openPlatSignature(path, verb, body, time, secretKey()));
    return true;
}
