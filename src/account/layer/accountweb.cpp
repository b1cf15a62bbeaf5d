// Part of the account layer (accountlayer.h): the membership web services.

#include "account/accountlayer.h"
#include "account/layer/backends.h"
#include "account/layer/kaccountwraper.h"
#include "fetchora/kdownloadmgr.h"
#include "infrastructure/util/kveyutil.h"
#include "infrastructure/util/logline.h"
#include "tuzlite/account/kdomainmgr.h"
#include "vorn/config/cmvx.h"
#include "vorn/process/kprocess.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

/// Rides on a reply, and holds its receiver weakly.
struct ReceiverWrapper
{
    QPointer<QObject> receiver;
};
Q_DECLARE_METATYPE(ReceiverWrapper)

namespace {

constexpr char ReceiverProperty[] = "ResultReceiver";
constexpr char HandlerProperty[] = "ResultHandler";
constexpr int PartnerTimeoutMs = 15'000;

} // namespace

void openVipAutoLoginUrl(QObject *receiver, const QString &url)
{
    if (!vorn::guardwell::KProcess::checkUrl(url))
        return;
    if (KCloudSvrProxy *cloud = backends::cloud())
        cloud->asyncCall("openVipAutoLoginUrl", {url}, receiver, "onOpenVipAutoLoginUrlFinished");
    else
        QDesktopServices::openUrl(QUrl(url));
}

void openPrivilegePage(const QString &url)
{
    KVeyUtil::openUrl(url.isEmpty() ? KDomainMgr::serviceUrl("vip", "/privilege_page") : url);
}

bool requestPartnerUsable(const QString &partnerName, QObject *receiver, const QString &handler)
{
    return isAccountLoggedIn() && KAccountWraper::instance()->requestPartnerUsable(partnerName, receiver, handler);
}

bool KAccountWraper::requestPartnerUsable(const QString &partnerName, QObject *receiver, const QString &handler)
{
    // Qt sends a header as it is, so a line break would start another one.
    const QByteArray name = QString(partnerName).remove('\r').remove('\n').toUtf8();
    return sendPartnerRequest("/partner/invoke/usable", {{"partner-name", name}}, receiver, handler);
}

bool KAccountWraper::requestPartnerPrivilegeInfo(const QString &productId, QObject *receiver, const QString &handler)
{
    return sendPartnerRequest("/partner/privilege/info?pid=" + QUrl::toPercentEncoding(productId), {}, receiver,
                              handler);
}

bool KAccountWraper::sendPartnerRequest(const QString &pathAndQuery, const QMap<QByteArray, QByteArray> &headers,
                                        QObject *receiver, const QString &handler)
{
    pelacct::KAccountSdkProxy *sdk = backends::sdk();
    const pelacct::IAuthProvider *auth = sdk ? sdk->getAuthProvider() : nullptr;
    const QUrl url(KDomainMgr::serviceUrl("vipapi", pathAndQuery));
    if (vorn::cmvx::isTmxVersion() || !auth || url.isEmpty())
        return false;

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setRawHeader("X-Requested-With", "XMLHttpRequest");
    for (auto it = headers.begin(); it != headers.end(); ++it)
        request.setRawHeader(it.key(), it.value());
    request.setTransferTimeout(PartnerTimeoutMs);
    // One user's cookies must not travel with the next user's requests.
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    auth->authorizeRequest(request, "GET", url);

    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkReply *reply = m_network->get(request);
    reply->setProperty(ReceiverProperty, QVariant::fromValue(ReceiverWrapper{receiver}));
    reply->setProperty(HandlerProperty, handler);
    return connect(reply, &QNetworkReply::finished, this, &KAccountWraper::onPrivilegetNetFinished);
}

void KAccountWraper::onPrivilegetNetFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    QObject *receiver = reply->property(ReceiverProperty).value<ReceiverWrapper>().receiver;
    const QByteArray handler = reply->property(HandlerProperty).toString().toUtf8();
    if (!receiver || handler.isEmpty())
        return;

    // Qt reports the end of the time-out as a cancel; the receiver is told what happened.
    int code = KDownloadMgr::hasTimedOut(reply) ? QNetworkReply::TimeoutError : reply->error();
    if (code != QNetworkReply::NoError) {
        logWarning("KAccountWraper::onPrivilegetNetFinished", "The partner request failed.",
                   {{"path", reply->url().path()}, {"error", KDownloadMgr::failureOf(reply)}});
    }
    QString text;
    if (code == QNetworkReply::NoError) {
        const QByteArray body = reply->readAll();
        if (QJsonDocument::fromJson(body).isObject())
            text = QString::fromUtf8(body);
        else
            code = InvalidReply;
    }
    QMetaObject::invokeMethod(receiver, handler, Qt::QueuedConnection, Q_ARG(int, code), Q_ARG(QString, text));
}
