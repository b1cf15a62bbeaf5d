#include "infrastructure/util/kveyutil.h"

#include "vorn/dirs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

namespace {

/// Writes a whole picture or nothing, since whatever is in the cache is served for ever.
void storeImage(const QByteArray &body, const QString &filePath)
{
    const bool isSvg = QFileInfo(filePath).suffix() == "svg";
    const QImage image = QImage::fromData(body, isSvg ? "svg" : nullptr);
    QSaveFile file(filePath);
    if (image.isNull() || !file.open(QIODevice::WriteOnly))
        return;
    if (isSvg ? file.write(body) == body.size() : image.save(&file, "PNG"))
        file.commit();
}

} // namespace

QString KVeyUtil::corvixCacheFilePath(const QString &url)
{
    const QString folder = vorn::dirs::devevoHome() + "/configs/corvix";
    QDir().mkpath(folder);
    const QString hash = QCryptographicHash::hash(url.toLatin1(), QCryptographicHash::Md5).toHex();
    const QString suffix = QFileInfo(url).suffix();
    return folder + '/' + hash + '.' + (suffix.isEmpty() ? "png" : suffix);
}

void KVeyUtil::downloadImage(const QString &key, const QString &url, const QString &filePath, QObject *receiver,
                             const QString &method)
{
    const auto notify = [=] {
        if (receiver) {
            QMetaObject::invokeMethod(receiver, qUtf8Printable(method), Qt::QueuedConnection, Q_ARG(QString, key),
                                      Q_ARG(QString, filePath));
        }
    };
    if (QFile::exists(filePath))
        return notify();
    if (url.isEmpty())
        return;

    // As the receiver's child, the download cannot outlive it.
    auto *network = new QNetworkAccessManager(receiver);
    network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    network->setTransferTimeout();
    QNetworkReply *reply = network->get(QNetworkRequest(QUrl(url)));
    QObject::connect(reply, &QNetworkReply::finished, reply, [=] {
        network->deleteLater();
        if (reply->error() == QNetworkReply::NoError) {
            const QByteArray body = reply->readAll();
            if (body.isEmpty())
                return;
            storeImage(body, filePath);
        }
        notify();
    });
}
