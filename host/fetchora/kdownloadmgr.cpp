#include "fetchora/kdownloadmgr.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

namespace {

constexpr char OverLimitProperty[] = "fetchoraOverLimit";

int transferTimeoutMs(const QNetworkReply *reply)
{
    if (const int own = reply->request().transferTimeout(); own > 0)
        return own;
    return reply->manager() ? reply->manager()->transferTimeout() : 0;
}

/// "30 s", or "0.25 s" for the short time-outs that tests give.
QString durationText(int ms)
{
    constexpr int MsPerSecond = 1000;
    return QString::number(double(ms) / MsPerSecond, 'g', 6) + " s";
}

} // namespace

KDownloadMgr::KDownloadMgr() = default;
KDownloadMgr::~KDownloadMgr() = default;

KDownloadMgr *KDownloadMgr::defaultInstance()
{
    static KDownloadMgr instance;
    return &instance;
}

bool KDownloadMgr::isLoopback(const QString &host)
{
    return host == "localhost" || host.endsWith(".localhost") || QHostAddress(host).isLoopback();
}

bool KDownloadMgr::isSecureUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    return url.scheme() == "https" || (url.scheme() == "http" && isLoopback(url.host()));
}

void KDownloadMgr::abortWhenLarger(QNetworkReply *reply, qint64 limit)
{
    const auto check = [reply, limit](qint64 received) {
        if (received > limit && !isOverLimit(reply)) {
            reply->setProperty(OverLimitProperty, true);
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, check);
    // Qt reports progress at most every 100 ms, and last only once the reply has finished, when an abort does nothing:
    // a fast server's whole reply comes in between. What waits to be read is known at each arrival.
    QObject::connect(reply, &QIODevice::readyRead, reply, [reply, check] { check(reply->bytesAvailable()); });
}

bool KDownloadMgr::isOverLimit(const QNetworkReply *reply)
{
    return reply->property(OverLimitProperty).toBool();
}

bool KDownloadMgr::hasTimedOut(const QNetworkReply *reply)
{
    const QNetworkReply::NetworkError error = reply->error();
    if (error == QNetworkReply::TimeoutError)
        return true;
    return error == QNetworkReply::OperationCanceledError && !isOverLimit(reply) && transferTimeoutMs(reply) > 0;
}

QString KDownloadMgr::failureOf(const QNetworkReply *reply)
{
    if (reply->error() == QNetworkReply::NoError)
        return {};
    if (hasTimedOut(reply) && transferTimeoutMs(reply) > 0)
        return "the transfer timed out: nothing was sent or received for " + durationText(transferTimeoutMs(reply));
    return reply->errorString();
}

TASKID KDownloadMgr::createTask(const KDownloadParams &params)
{
    m_waiting.insert(++m_lastId, params);
    return m_lastId;
}

std::optional<KDownloadParams> KDownloadMgr::takeTask(TASKID id)
{
    if (!m_waiting.contains(id))
        return std::nullopt;
    return m_waiting.take(id);
}

QNetworkAccessManager *KDownloadMgr::network()
{
    // Owned by the application object: its worker thread must end before static objects are destroyed.
    if (!m_network)
        m_network = new QNetworkAccessManager(QCoreApplication::instance());
    return m_network;
}
