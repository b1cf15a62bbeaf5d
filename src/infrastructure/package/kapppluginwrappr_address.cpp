#include "infrastructure/package/kapppluginwrappr.h"

#include "infrastructure/package/kappmetadata.h"
#include "infrastructure/util/kveyutil.h"
#include "tuzlite/account/kdomainmgr.h"
#include "tuzlite/appframework/ikappadapter.h"
#include "vorn/config/deployment.h"
#include "vorn/config/settings.h"

#include <QUrl>

static constexpr unsigned EmptyUrlError = 0x803D0020;

bool KAppPluginWrappr::isRemoteUrl(const QString &address)
{
    if (address.isEmpty() || address.startsWith('/') || address.startsWith("./"))
        return false;
    if (const QString scheme = QUrl(address).scheme(); !scheme.isEmpty())
        return scheme != "file";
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

QString KAppPluginWrappr::debugUrl(const QString &appId)
{
    const vorn::KPluginsSettings settings(appId);
    QString url = settings.value("DebugUrl").toString();
    if (url.isEmpty())
        url = settings.value("Debug_Url").toString();
    return url.startsWith("http") ? url : url.replace('\\', '/');
}

QString KAppPluginWrappr::getWebURL(AppFrameWork::IKAppAdapter *adapter) const
{
    if (const QString own = adapter ? debugUrl(adapter->getAppInfo().appId) : QString(); !own.isEmpty())
        return own;

    const QString url = m_metaData ? m_metaData->stringValue("weburl") : QString();
    if (url.isEmpty()) {
        KVeyUtil::reportFatalError(__FILE_NAME__, "KAppPluginWrappr::getWebURL", __LINE__, EmptyUrlError,
                                   QString("app %1 url is mepty").arg(m_appId));
        return {};
    }
    if (isRemoteUrl(url) || QUrl(url).isLocalFile())
        return url;
    if (m_metaData->boolValue("useLocalUrl"))
        return KDomainMgr::getDomainUrl("personallocal") + "/addons/" + m_pluginName + '/' + url;
    // Only the folder is encoded: the address may have a query and a fragment.
    return QUrl::fromLocalFile(m_pluginFolder).toString() + (url.startsWith('/') ? url : '/' + url);
}
