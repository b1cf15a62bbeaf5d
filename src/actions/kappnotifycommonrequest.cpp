/*
 * Fetches the notifications meant for an app and reports those that are due now.
 * getAppNotifyConfig() sends the request, finish() walks through the JSON answer, and isDue()
 * tests each message against its target apps, its period and the read status in a settings file,
 * which is only read here. Each finished request ends in one onGetNotifyConfigDone, with false and
 * an empty list after a failure, and it comes after getAppNotifyConfig() has returned. The
 * functions at the end make this available through RuntimeCollaborators.
 */
#include "actions/kappnotifycommonrequest.h"

#include "fetchora/kdownloadmgr.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/runtimecollaborators.h"
#include "infrastructure/util/logline.h"
#include "plugins/tinselbox/tinselboxapi.h"
#include "tuzlite/account/kdomainmgr.h"
#include "vorn/config/settings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

using Message = AppFrameWork::VIruVididOvuzNewsMsgData;

namespace {

constexpr int HttpOk = 200;
constexpr double SecondsPerDay = 86400;

// Converting a double outside the range of qint64 is undefined behaviour, so the value is first
// held within 9e18, just below 2^63 (about 9.22e18). What is not a number becomes 0.
qint64 toInt64(const QJsonValue &value)
{
    constexpr double Limit = 9e18;
    return qint64(qBound(-Limit, value.toDouble(), Limit));
}

QStringList toStrings(const QJsonValue &array)
{
    QStringList texts;
    for (const QJsonValue element : array.toArray())
        texts << element.toString();
    return texts;
}

Message parseMessage(const QJsonObject &entry)
{
    Message message;
    message.notifyMsgId = toInt64(entry["notifyMsgId"]);
    message.type = entry["type"].toInt();
    message.frequency = entry["frequency"].toInt();
    message.title = entry["title"].toString();
    message.targetAppIds = toStrings(entry["targetAppIds"]);
    // toStrings() turns an element that is no string into an empty one; left in, it would match an
    // empty app id.
    message.targetAppIds.removeAll(QString());
    message.content = entry["content"].toString();
    message.showCheckbox = entry["showCheckbox"].toBool();
    message.btnText = entry["btnText"].toString();
    message.beginTime = toInt64(entry["beginTime"]);
    message.endTime = toInt64(entry["endTime"]);
    for (const QJsonValue link : entry["highlightUrls"].toArray())
        message.highlightUrls.insert(link["key"].toString(), link["url"].toString());
    message.imgUrls = toStrings(entry["imgUrls"]);
    return message;
}

} // namespace

KAppNotifyCommonRequest::KAppNotifyCommonRequest(const QString &appId, QObject *parent)
    : QObject(parent)
    , m_appId(appId)
{
    // A queued connection, such as the one in requestNotifyConfig(), copies the list through its
    // metatype.
    qRegisterMetaType<QList<Message>>();
}

void KAppNotifyCommonRequest::getAppNotifyConfig()
{
    const QString url = KDomainMgr::serviceUrl("cdn", "/vipapi/vip-cgi/cellara-adapter/client/project-info?pid=101");
    if (url.isEmpty()) {
        // Queued so that the signal does not arrive inside this call, just as with a real request;
        // it is dropped if the object goes first.
        QMetaObject::invokeMethod(
            this, [this] { finish({}); }, Qt::QueuedConnection);
        return;
    }

    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        // Without a timeout a stalled transfer could keep the signal from ever coming.
        m_network->setTransferTimeout();
        m_network->setAutoDeleteReplies(true);
    }
    QNetworkReply *reply = m_network->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        // This decides what is parsed; the failure text below is only logged. A transfer that
        // breaks off after status 200 may still pass, but its cut-off JSON does not parse and
        // yields no messages.
        const bool ok = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute) == HttpOk && reply->isOpen();
        if (const QString failure = KDownloadMgr::failureOf(reply); !failure.isEmpty())
            logWarning("KAppNotifyCommonRequest::getAppNotifyConfig", "The notifications cannot be fetched.",
                       {{"error", failure}});
        finish(ok ? reply->readAll() : QByteArray());
    });
}

void KAppNotifyCommonRequest::finish(const QByteArray &body)
{
    // A missing key or index gives an undefined value instead of an error, so any other layout, or
    // an empty body, ends as an empty array.
    const QJsonValue entries = QJsonDocument::fromJson(body)["data"]["content"][0]["modules"][0]["value"]["msgList"];
    QList<Message> due;
    for (const QJsonValue entry : entries.toArray()) {
        // The first entry that is empty or no object ends the list; messages found before it are
        // kept.
        if (entry.toObject().isEmpty())
            break;
        if (const Message message = parseMessage(entry.toObject()); isDue(message))
            due << message;
    }
    emit onGetNotifyConfigDone(!due.isEmpty(), due);
}

bool KAppNotifyCommonRequest::isDue(const Message &message) const
{
    // Seconds, like the period, whose two ends both count as inside. A message without "endTime"
    // has 0 there and is long over.
    const qint64 now = getCurTimeSeconds();
    if (!message.targetAppIds.contains(m_appId) || now < message.beginTime || now > message.endTime)
        return false;

    vorn::SettingsFile status(genReadStatusIniFilePath());
    status.beginGroup(tinselbox::notifyReadStatusGroup(m_appId, message.notifyMsgId));
    const qint64 lastRead = status.value("lastReadTime").toLongLong();
    if (status.value("noDistrubNextTime").toBool() || (lastRead > 0 && message.frequency == Message::OnceOnly))
        return false;
    // The frequency is a number of days, compared with fractions: at 1, a message read 23 hours
    // ago gives 0.96 and is not due yet. One never read has 0 as its last time, which makes the
    // gap many thousands of days. Subtracting as doubles keeps an extreme stored time from
    // overflowing.
    return message.frequency <= (double(now) - double(lastRead)) / SecondsPerDay;
}

QString KAppNotifyCommonRequest::genReadStatusIniFilePath()
{
    const QString path = tinselbox::notifyReadStatusFile();
    QDir().mkpath(QFileInfo(path).path());
    return path;
}

qint64 KAppNotifyCommonRequest::getCurTimeSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

namespace {

/// The runtime environment's road to the notification service.
void requestNotifyConfig(KAppRuntimeEnv *env, const QString &appId, RuntimeCollaborators::NotifyConfigDone done)
{
    // A child, so that it also goes when the app ends before the answer.
    auto *request = new KAppNotifyCommonRequest(appId, env);
    // Queued: the window is modal, and the request must not be deleted under its own signal.
    QObject::connect(request, &KAppNotifyCommonRequest::onGetNotifyConfigDone, env, std::move(done),
                     Qt::QueuedConnection);
    // The queued call above belongs to \a env and carries its own copy of the list, so it outlives
    // the request.
    QObject::connect(request, &KAppNotifyCommonRequest::onGetNotifyConfigDone, request, &QObject::deleteLater);
    request->getAppNotifyConfig();
}

void registerNotifyConfigRequest()
{
    RuntimeCollaborators::instance().requestNotifyConfig = requestNotifyConfig;
}

} // namespace

// Runs while the program or library is being loaded, so registration must not rely on anything
// that main() sets up.
Q_CONSTRUCTOR_FUNCTION(registerNotifyConfigRequest)
