#include "opensdk/network/kcloudplatnetworkproc.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QLocale>

KCloudPlatNetworkProc::KCloudPlatNetworkProc(QObject *parent)
    : KCommonNetWorkProc(parent)
    , m_credentials(opensdk::loadCloudCredentials())
{
}

bool KCloudPlatNetworkProc::addCloudSignatureHeaders(KDownloadParams *params, const QString &accessId,
                                                     const QString &secretKey, const QByteArray &content)
{
    if (!params)
        return false;

    const QString contentType = "application/x-www-form-urlencoded";
    const QString date =
        QLocale(QLocale::English).toString(QDateTime::currentDateTimeUtc(), "ddd, dd MMM yyyy hh:mm:ss") + " GMT";
    const QString contentMd5 =
        content.isEmpty() ? QByteArray() : QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex();
    const QString signedText = secretKey + contentMd5 + contentType + date;
    const QString signature = QCryptographicHash::hash(signedText.toUtf8(), QCryptographicHash::Sha1).toHex();

    params->setHeader("Date", date);
    params->setHeader("Content-Md5", contentMd5);
    params->setHeader("Content-Type", contentType);
    params->setHeader("Authorization", "VELTO-2:" + accessId + ':' + signature);
    return true;
}
