#include "opensdk/network/kcommonnetworkproc.h"

#include "opensdk/account/account.h"
#include "tuzlite/account/kaccountsdkproxy.h"

#include <QJsonDocument>
#include <QRegularExpression>

QString verbForMethod(int method)
{
    static const QHash<int, QString> verbs{{KDownloadParams::Post, "POST"},
                                           {KDownloadParams::Put, "PUT"},
                                           {KDownloadParams::Get, "GET"},
                                           {KDownloadParams::Delete, "DELETE"}};
    return verbs.value(method);
}

KCommonNetWorkProc::KCommonNetWorkProc(QObject *parent)
    : QObject(parent)
{
}

bool KCommonNetWorkProc::prepare(KDownloadParams *params, const RequestInfo &info)
{
    if (!params || info.method < KDownloadParams::Download || info.method > KDownloadParams::Delete
        || info.contentType != RequestInfo::Json)
        return false;

    QString url = info.baseUrl + info.path;
    if (!info.body.isEmpty()) {
        if (info.method == KDownloadParams::Download || info.method == KDownloadParams::Get) {
            const QVariantMap query = info.body.toVariantMap();
            QStringList items;
            for (auto item = query.cbegin(); item != query.cend(); ++item)
                items.append(queryText(item.key()) + '=' + queryText(item->toString()));
            url += '?' + items.join('&');
        }
        params->setUploadData(compactJson(info.body));
    }
    params->setOperation(info.method);
    params->setUrl(url);
    if (info.withAccountAuth)
        addAccountAuthHeaders(info, url, verbForMethod(info.method), params);
    return true;
}

bool KCommonNetWorkProc::parseResponse(opensdk::RequestTask *task)
{
    if (!task || !task->task)
        return false;
    task->response = QJsonDocument::fromJson(responseText(task->task).toUtf8()).object().toVariantMap();
    return true;
}

bool KCommonNetWorkProc::addAccountAuthHeaders(const RequestInfo &info, const QString &url, const QString &verb,
                                               KDownloadParams *params)
{
    pelacct::KAccountSdkProxy *sdk = opensdk::accountSdk();
    const pelacct::IAuthProvider *provider = sdk ? sdk->getAuthProvider() : nullptr;
    if (!params || !provider)
        return false;

    QVariantMap headers;
    const bool complete = provider->fillAuthHeaders(verb, url, headers) && provider->completeAuthHeaders(url, headers);
    for (auto header = headers.cbegin(); header != headers.cend(); ++header) {
        if (header.key().compare("cookie", Qt::CaseInsensitive) == 0)
            params->setHeader("Cookie", header->toString() + info.headers.value("Cookie"));
        else
            params->setHeader(header.key(), header->toString());
    }
    return complete;
}

QString KCommonNetWorkProc::responseText(KDownloadTask *task)
{
    if (!task)
        return {};
    const QByteArray &body = task->response().body;
    return QString::fromUtf8(body.isEmpty() ? task->getData() : body);
}

QByteArray KCommonNetWorkProc::compactJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString KCommonNetWorkProc::queryText(QString text)
{
    // One stray "%" would make QUrl encode every "%" of the query, those written here included.
    static const QRegularExpression strayPercent("%(?![0-9A-Fa-f]{2})");
    return text.replace(strayPercent, "%25").replace('&', "%26").replace('#', "%23");
}
