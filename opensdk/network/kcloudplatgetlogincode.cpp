#include "opensdk/network/kcloudplatgetlogincode.h"

#include "opensdk/network/serviceurl.h"

#include <QJsonArray>

bool KCloudPlatGetLoginCode::prepare(KDownloadParams *params, const RequestInfo &info)
{
    const std::optional<QString> service = opensdk::serviceUrl("openapi");
    if (!params || !service)
        return false;

    QStringList scopes{"get_user_info", "pay_order"};
    const QJsonArray additionalScopes = info.body.value("additionalScopes").toArray();
    for (const QJsonValue &scope : additionalScopes) {
        if (!scope.toString().isEmpty())
            scopes.append(scope.toString());
    }
    const QString pathAndQuery =
        QString("%1?response_type=code&appid=%2&autologin=true&redirect_uri=&scope=%3&state=null")
            .arg("/oauthapi/v2/authorize", queryText(info.body.value("appid").toString()), queryText(scopes.join(',')));
    const QString url = *service + pathAndQuery;

    params->setUrl(url);
    params->setOperation(KDownloadParams::Get);
    params->setPriority(KDownloadParams::NormalPriority);
    params->setEnableSSL(true);
    addCloudSignatureHeaders(params, accessId(), secretKey(), pathAndQuery.toUtf8());
    addAccountAuthHeaders(info, url, "GET", params);
    return true;
}
