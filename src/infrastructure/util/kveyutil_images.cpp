// Part of KVeyUtil: the cache of the operations configuration's pictures, and their download.

#include "infrastructure/util/kveyutil.h"

#include "os/regularfile.h"
#include "os/wholefile.h"
#include "tuzlite/skin/kpicture.h"
#include "vorn/dirs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QSet>

namespace {

/// A configuration asks for its pictures again on every change of skin or user.
void reportSpoiltPicture(const QString &filePath, const QString &why)
{
    static QSet<QString> reported;
    if (reported.contains(filePath))
        return;
    reported.insert(filePath);
    KVeyUtil::reportBadFile(
        QString("%1: the cached picture cannot be read (%2); it is fetched again").arg(filePath, why));
}

/// Writes a whole picture or nothing, since whatever is in the cache is served for ever.
void storeImage(const QByteArray &body, const QString &filePath)
{
    const bool isSvg = QFileInfo(filePath).suffix() == "svg";
    const QImage image = KPicture::fromData(body);
    QSaveFile file(filePath);
    if (image.isNull() || !os::openWholeFile(file))
        return;
    if (isSvg ? os::writeToWholeFile(file, body) : image.save(&file, "PNG"))
        os::commitWholeFile(file);
}

QNetworkReply *runningDownload(const QString &filePath, const QObject *owner)
{
    const auto networks = owner->findChildren<QNetworkAccessManager *>(QString(), Qt::FindDirectChildrenOnly);
    for (const QNetworkAccessManager *network : networks) {
        if (auto *reply = network->findChild<QNetworkReply *>(filePath))
            return reply;
    }
    return nullptr;
}

/// The reply is named \a filePath while it runs. As the owner's descendant, it cannot outlive it.
QNetworkReply *startDownload(const QString &url, const QString &filePath, QObject *owner)
{
    auto *network = new QNetworkAccessManager(owner);
    network->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    network->setTransferTimeout();
    QNetworkReply *reply = network->get(QNetworkRequest(QUrl(url)));
    reply->setObjectName(filePath);
    QObject::connect(reply, &QNetworkReply::finished, reply, [=] {
        network->deleteLater();
        reply->setObjectName({});
        if (reply->error() == QNetworkReply::NoError)
            storeImage(reply->peek(reply->bytesAvailable()), filePath);
    });
    return reply;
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
    // The cache holds only what it wrote. Anything else under the name is named and left as it is, and the picture is
    // then neither fetched nor shown; a picture that is there is found by reading it, as the receiver will. One that
    // has been spoilt since, cut short for one, is named and fetched again, or it would be missing for good.
    if (!os::mayReplaceFile(filePath))
        return;
    if (QFile cached(filePath); os::openRegularFile(cached)) {
        QString why;
        if (!KPicture::fromOpenFile(&cached, KPicture::IconSide, &why).isNull())
            return notify();
        reportSpoiltPicture(filePath, why);
    }
    if (url.isEmpty())
        return;

    // A configuration often arrives again while the pictures of the first are still on their way.
    QNetworkReply *reply = receiver ? runningDownload(filePath, receiver) : nullptr;
    if (!reply)
        reply = startDownload(url, filePath, receiver);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, notify] {
        if (reply->error() != QNetworkReply::NoError || reply->bytesAvailable() > 0)
            notify();
    });
}
