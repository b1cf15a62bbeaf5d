#include "tuzlite/account/kdomainmgr.h"

#include "fetchora/kdownloadmgr.h"
#include "tuzlite/web/kwebaddress.h"
#include "tuzlite/web/kwebpackage.h"
#include "vorn/config/deployment.h"

#include <QJsonObject>
#include <QUrl>

QString KDomainMgr::getDomainUrl(const QString &name)
{
    QString address = vorn::deployment::value("domains")[name].toString();
    if (address.isEmpty() && name == "personallocal")
        return KWebPackage::LocalBaseUrl;
    while (address.endsWith('/'))
        address.chop(1);
    const QUrl url(address);
    return KDownloadMgr::isSecureUrl(url) || KWebAddress::isLocal(url) ? address : QString();
}

QString KDomainMgr::serviceUrl(const QString &name, const QString &path)
{
    const QString base = getDomainUrl(name);
    return base.isEmpty() ? QString() : base + path;
}

bool KDomainMgr::isServiceUrl(const QUrl &url)
{
    if (!KDownloadMgr::isSecureUrl(url))
        return false;
    const QJsonObject domains = vorn::deployment::value("domains").toObject();
    return std::any_of(domains.begin(), domains.end(), [&](const QJsonValue &address) {
        return KWebAddress::haveSameOrigin(url, QUrl(address.toString()));
    });
}
