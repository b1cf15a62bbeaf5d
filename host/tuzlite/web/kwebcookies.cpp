/*
 * Works out the site that sign-in cookies belong to, then builds cookies that fit it.
 */
#include "tuzlite/web/kwebcookies.h"

#include "fetchora/kdownloadmgr.h"
#include "vorn/config/deployment.h"

#include <QDateTime>
#include <QHostAddress>
#include <QJsonValue>

QUrl KWebCookies::serviceSite()
{
    // Drops the first character, so ".example.com" gives "example.com". An empty list gives empty
    // text here.
    const QString firstDomain = vorn::deployment::webDomains().value(0).mid(1);
    const QUrl site(vorn::deployment::value("serviceSite").toString("https://" + firstDomain));
    return KDownloadMgr::isSecureUrl(site) ? site : QUrl();
}

QNetworkCookie KWebCookies::signInCookie(const QByteArray &name, const QString &value)
{
    const QUrl site = serviceSite();
    QNetworkCookie cookie(name, value.toUtf8());
    cookie.setExpirationDate(QDateTime::currentDateTime().addDays(1));
    cookie.setPath("/");
    cookie.setHttpOnly(true);
    // A Secure cookie would not be kept for a site on plain http.
    cookie.setSecure(site.scheme() != "http");
    // Browsers refuse a domain cookie for an IP address or a name without a dot.
    if (site.host().contains('.') && QHostAddress(site.host()).isNull())
        cookie.setDomain('.' + site.host());
    return cookie;
}
