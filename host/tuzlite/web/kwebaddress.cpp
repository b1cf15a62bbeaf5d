#include "tuzlite/web/kwebaddress.h"

#include "fetchora/kdownloadmgr.h"
#include "tuzlite/web/kwebpackage.h"
#include "vorn/config/deployment.h"

#include <algorithm>

namespace {

constexpr int HttpPort = 80;
constexpr int HttpsPort = 443;

int effectivePort(const QUrl &url)
{
    return url.port(url.scheme() == "https" ? HttpsPort : HttpPort);
}

/// Whether \a path is digits up to its first slash or its end, as the path that QUrl makes of "host:8080/page".
bool startsWithPort(const QString &path)
{
    const auto digits = std::find_if(path.begin(), path.end(), [](QChar c) { return c < u'0' || c > u'9'; });
    return digits != path.begin() && (digits == path.end() || *digits == u'/');
}

} // namespace

QUrl KWebAddress::completed(const QUrl &address)
{
    // QUrl takes the host of "host:8080/page" for a scheme.
    const bool hasScheme = !address.isRelative() && !startsWithPort(address.path());
    if (hasScheme || address.isEmpty())
        return address;

    // "127.0.0.1:8080/page" is no valid address and has no text, but its components are there.
    QString text = address.isValid() ? address.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::FullyEncoded)
                                     : address.path(QUrl::FullyEncoded);
    if (address.hasQuery())
        text += '?' + address.query(QUrl::FullyEncoded);
    if (address.hasFragment())
        text += '#' + address.fragment(QUrl::FullyEncoded);

    if (address.host().isEmpty() && text.startsWith('/'))
        return QUrl("file://" + text);
    QUrl url(text.startsWith("//") ? "https:" + text : "https://" + text);
    if (KDownloadMgr::isLoopback(url.host()))
        url.setScheme("http");
    return url;
}

bool KWebAddress::isLocal(const QUrl &url)
{
    return url.isLocalFile() || url.scheme() == KWebPackage::LocalScheme;
}

bool KWebAddress::haveSameOrigin(const QUrl &a, const QUrl &b)
{
    if (a.scheme() != b.scheme() || a.host() != b.host())
        return false;
    return a.isLocalFile() || (!a.host().isEmpty() && effectivePort(a) == effectivePort(b));
}

bool KWebAddress::isInWebDomains(const QUrl &url)
{
    return KDownloadMgr::isSecureUrl(url) && vorn::deployment::isWebDomainHost(url.host());
}

QString KWebAddress::forLog(const QString &url)
{
    return QUrl(url).toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}
