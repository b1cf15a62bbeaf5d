// Part of KAppPluginWrappr: the address of a web app, and which addresses and local pages it may open.

#include "infrastructure/package/kapppluginwrappr.h"

#include "infrastructure/package/kappmetadata.h"
#include "infrastructure/util/kveyutil.h"
#include "infrastructure/util/logline.h"
#include "tuzlite/account/kdomainmgr.h"
#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/web/kwebaddress.h"
#include "vorn/config/deployment.h"
#include "vorn/config/settings.h"

#include <QFileInfo>
#include <QUrl>

static constexpr unsigned EmptyUrlError = 0x803D0020;

bool KAppPluginWrappr::isRemoteUrl(const QString &address)
{
    // An empty address counts as local, so isAllowedWebUrl() lets it through and getWebURL() has
    // to catch it first.
    if (address.isEmpty() || address.startsWith('/') || address.startsWith("./"))
        return false;
    if (const QString scheme = QUrl(address).scheme(); !scheme.isEmpty())
        return scheme != "file";
    // Without a scheme, a dot before the first slash marks a host: "example.com/a" is remote,
    // "pages/a.html" is local.
    if (const int slash = address.indexOf('/'); slash >= 0)
        return address.leftRef(slash).contains('.');
    return !address.endsWith(".html") && !address.contains(".html?") && !address.contains(".html#");
}

bool KAppPluginWrappr::isAllowedWebUrl(const QString &address)
{
    if (!isRemoteUrl(address))
        return true;
    const QUrl url(address);
    const bool isBare = url.host().isEmpty() && url.scheme().isEmpty();
    return vorn::deployment::isWebDomainHost((isBare ? QUrl("http://" + address) : url).host());
}

QString KAppPluginWrappr::webDomainsRule(const QString &address)
{
    static const QString rule = QStringLiteral("not in webDomains");
    // "host:8080/page" is a scheme "host" with the path "8080/page": the writer has left out "https://".
    const QUrl url(address);
    if (!url.host().isEmpty() || QUrl("http://" + address).port() < 0)
        return rule;
    return rule
           + QString(" (\"%1\" reads as a scheme: begin the address with https://, or http:// for a server on this "
                     "machine)")
                 .arg(url.scheme());
}

// Tests the address that getWebURL() gives for the same adapter. A remote page passes without
// being requested; a false result leaves the reason in m_failure.
bool KAppPluginWrappr::checkWebPage(AppFrameWork::IKAppAdapter *adapter)
{
    const QString url = getWebURL(adapter);
    const auto fail = [this](const QString &reason) {
        m_failure = reason;
        logWarning("KAppPluginWrappr::checkWebPage", reason, {{"appId", m_appId}});
        return false;
    };
    if (url.isEmpty())
        return fail(m_webUrlShapeError.isEmpty() ? QString("the configuration has no \"weburl\"") : m_webUrlShapeError);
    if (url == KWebAddress::Blank && !m_refusedUrl.isEmpty()) {
        // The configuration's build has logged the refusal.
        m_failure = QString("the \"weburl\" \"%1\" is %2").arg(m_refusedUrl, webDomainsRule(m_refusedUrl));
        return false;
    }
    // pageFile() is empty for a remote address, which therefore skips the disk test.
    if (const QString file = pageFile(url); !file.isEmpty() && !QFileInfo(file).isFile())
        return fail(QString(QFileInfo::exists(file) ? "the page file %1 is not a regular file"
                                                    : "the page file %1 does not exist")
                        .arg(file));
    return true;
}

QString KAppPluginWrappr::pageFile(const QString &url) const
{
    if (const QUrl page(url); page.isLocalFile())
        return page.toLocalFile();
    // The local scheme serves the package's files under the address that getWebURL() gives them.
    const QString local = localPageBase();
    if (!url.startsWith(local))
        return {};
    // The query and fragment are dropped and the escapes decoded, as the disk knows neither:
    // "my%20page.html?x=1" becomes "my page.html" in the package folder.
    return m_pluginFolder + '/' + QUrl(url.mid(local.size())).path(QUrl::FullyDecoded);
}

QString KAppPluginWrappr::localPageBase() const
{
    // getWebURL() puts this prefix on and pageFile() takes it off, so both must use the same text.
    // The closing slash keeps a package "mail" from matching the pages of "mail2".
    return KDomainMgr::getDomainUrl("personallocal") + "/addons/" + m_pluginName + '/';
}

QString KAppPluginWrappr::debugUrl(const QString &appId)
{
    const vorn::KPluginsSettings settings(appId);
    QString url = settings.value("DebugUrl").toString();
    if (url.isEmpty())
        url = settings.value("Debug_Url").toString();
    // A Windows path such as "C:\app\index.html" gets forward slashes; an address that starts with
    // "http" stays as written.
    return url.startsWith("http") ? url : url.replace('\\', '/');
}

QString KAppPluginWrappr::getWebURL(AppFrameWork::IKAppAdapter *adapter) const
{
    // A debug address from the settings wins over the package's "weburl" and skips the tests
    // below. Without an adapter it is not looked up.
    if (const QString own = adapter ? debugUrl(adapter->getAppInfo().appId) : QString(); !own.isEmpty())
        return own;

    const QString url = m_metaData ? m_metaData->stringValue("weburl") : QString();
    // Missing metadata also ends here, as it leaves the address empty, so m_metaData can be used
    // below without another test.
    if (url.isEmpty()) {
        KVeyUtil::reportFatalError(__FILE_NAME__, "KAppPluginWrappr::getWebURL", __LINE__, EmptyUrlError,
                                   QString("app %1 url is mepty").arg(m_appId));
        return {};
    }
    if (isRemoteUrl(url) || QUrl(url).isLocalFile())
        return url;
    if (m_metaData->boolValue("useLocalUrl"))
        return localPageBase() + url;
    // Only the folder is encoded: the address may have a query and a fragment.
    return QUrl::fromLocalFile(m_pluginFolder).toString() + (url.startsWith('/') ? url : '/' + url);
}
