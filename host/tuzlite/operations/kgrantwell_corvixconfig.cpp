// Part of KGrantwell: fetching an operations configuration from the service, or from the local file.

#include "fetchora/kdownloadtask.h"
#include "tuzlite/account/kdomainmgr.h"
#include "tuzlite/account/local/klocalaccountstore.h"
#include "tuzlite/operations/kgrantwell.h"
#include "tuzlite/telemetry/kxloggerlite.h"
#include "vorn/config/jsonfile.h"
#include "vorn/dirs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace KGrantwell {
namespace {

constexpr int RequestTimeoutMs = 10000;

// What the file and the service both come down to. The data is empty unless the status is Success.
struct Answer
{
    CorVixStatus status;
    QList<QJsonObject> data = {};
};

/// A configuration is one object or a list of them.
Answer toAnswer(const QJsonValue &configuration)
{
    // A single object becomes a list of one, so callers handle one shape.
    if (configuration.isObject())
        return {CorVixStatus::Success, {configuration.toObject()}};
    // A reply that is not JSON ends here too: its "data" is undefined, which is neither an object
    // nor a list.
    if (!configuration.isArray())
        return {CorVixStatus::Malformed};

    QList<QJsonObject> data;
    const QJsonArray list = configuration.toArray();
    for (const QJsonValue &entry : list) {
        // One entry of another type spoils the whole list: [{}, 3] is Malformed, and its first
        // entry is not passed on.
        if (!entry.isObject())
            return {CorVixStatus::Malformed};
        data.append(entry.toObject());
    }
    return {data.isEmpty() ? CorVixStatus::NotConfigured : CorVixStatus::Success, data};
}

void warn(const QString &text)
{
    KxLoggerLite::writeWarning("corvix", text);
}

QString toQuery(const QVariantMap &params)
{
    QByteArrayList items;
    // Both parts are encoded, so an "&" within a value does not split it: q with "a&b" gives
    // "q=a%26b". The map runs in key order, so equal parameters give equal queries.
    for (auto it = params.begin(); it != params.end(); ++it)
        items.append(QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value().toString()));
    return QString::fromLatin1(items.join('&'));
}

bool isMember()
{
    const LocalUser user = KLocalAccountStore::instance()->currentUser();
    return !user.memberIds().isEmpty() || !user.purchases().isEmpty();
}

// The context is the task's parent and also the receiver of both connections, so nothing is
// delivered once it is gone.
void askService(const QString &url, bool refresh, QObject *context, const std::function<void(const Answer &)> &deliver)
{
    KDownloadParams request;
    request.setUrl(url);
    request.setOperation(KDownloadParams::Get);
    request.setEnableSSL(true);
    if (refresh)
        request.setHeader("Cache-Control", "no-cache");

    // As the context's child, the task takes the transfer down with it.
    auto *task = new KDownloadTask(context);
    QObject::connect(task, &KDownloadTask::onSuccess, context, [task, deliver] {
        // Deferred, because the task is still emitting its signal and its response is read on the
        // next line.
        task->deleteLater();
        deliver(toAnswer(QJsonDocument::fromJson(task->response().body).object().value("data")));
    });
    QObject::connect(task, &KDownloadTask::onError, context, [task, deliver](TASKID, const KDownloadErrorInfo &error) {
        task->deleteLater();
        // The message goes to the log only; the caller just learns NetworkError.
        warn("request failed: " + error.message);
        deliver({CorVixStatus::NetworkError});
    });
    // The task runs only after both signals are connected, so an early result is not missed.
    task->attach(KDownloadMgr::defaultInstance()->createTask(request));
    task->setOption(KDownloadTask::Timeout, RequestTimeoutMs);
    task->run();
}

} // namespace

void getCorVixConfigAsync(const QString &code, const QString &position, QObject *context,
                          const CorVixCallback &callback, bool refresh, const QVariantMap &params)
{
    if (!context)
        return;

    const auto deliver = [code, callback](const Answer &answer) {
        if (answer.status == CorVixStatus::Malformed)
            warn(QString("the configuration \"%1\" is malformed").arg(code));
        callback(answer.status, answer.data);
    };
    // For answers known at once. The queued call keeps the callback from running inside this
    // function, and is dropped if the context is deleted first.
    const auto deliverLater = [context, deliver](const Answer &answer) {
        QMetaObject::invokeMethod(
            context, [deliver, answer] { deliver(answer); }, Qt::QueuedConnection);
    };

    const vorn::JsonFile file = vorn::JsonFile::read(vorn::dirs::tandrelHome() + "/corvix.json");
    if (!file.error.isEmpty())
        warn(file.error);
    // Having the code is enough: a malformed entry in the file is answered as Malformed, and the
    // service is not asked.
    if (file.object.contains(code))
        return deliverLater(toAnswer(file.object.value(code)));

    const QString url = KDomainMgr::serviceUrl("corvix", "/corvix/config");
    if (url.isEmpty())
        return deliverLater({CorVixStatus::NotConfigured});

    QVariantMap query = params;
    // Inserted last, so these three replace parameters of the same name. Code "a" at position "b"
    // for a non-member gives "code=a&member=false&position=b".
    query.insert({{"code", code}, {"position", position}, {"member", isMember()}});
    askService(url + '?' + toQuery(query), refresh, context, deliver);
}

} // namespace KGrantwell
