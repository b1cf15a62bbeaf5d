// Part of KVeyUtil: the service pages (feedback, report), opening addresses, fatal errors and versions.

#include "infrastructure/util/kveyutil.h"

#include "account/accountlayer.h"
#include "account/layer/backends.h"
#include "account/layer/kaccountwraper.h"
#include "actions/shellhelpers.h"
#include "infrastructure/util/moduleinfo.h"
#include "tuzlite/account/kdomainmgr.h"
#include "tuzlite/account/kfeedbackdlgmgr.h"
#include "tuzlite/appframework/appstartinfo.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "tuzlite/telemetry/kdcinfoc.h"
#include "vorn/config/product.h"
#include "vorn/dirs.h"
#include "vorn/process/kprocess.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

using vorn::guardwell::KProcess;

namespace {

constexpr unsigned int InvalidArgumentError = 0x80070057;

using QueryItems = QVector<std::pair<QString, QString>>;

/// Empty when the deployment lacks the service.
QString pageUrl(const QString &service, const QString &path, const QueryItems &items)
{
    QByteArrayList query;
    for (const auto &[key, value] : items)
        query << QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    return KDomainMgr::serviceUrl(service, path + '?' + query.join('&'));
}

} // namespace

QString KVeyUtil::getFeedbackUrl(const QString &productId, const QString &appId, const QString &appName,
                                 bool withReturnPage, const QVariantMap &extraQuery)
{
    if (appId.isEmpty() || appName.isEmpty() || productId.isEmpty()) {
        const QString reason = "appId:%1, appName:%2, serviceCenterProductId:%3 have set to empty, "
                               "open feedback url may be wrong.";
        reportFatalError(__FILE__, "KVeyUtil::getFeedbackUrl", __LINE__, InvalidArgumentError,
                         reason.arg(appId, appName, productId));
    }

    QueryItems items{
        {"product_id", productId},
        {"product_name", appName},
        {"app_type", "client"},
        {"app_name", appId},
        {"app_version", appVersion()},
        {"app_dist", KDcInfoCDetail::getMC()},
        {"app_hdid", KDcInfoCDetail::getHdid()},
        {"tofeedback", "true"},
    };
    for (auto it = extraQuery.begin(); it != extraQuery.end(); ++it)
        items.append({it.key(), it.value().toString()});
    QString url = pageUrl("feedback", "/feedback/pc", items);

    if (withReturnPage && !url.isEmpty()) {
        QUrl returnPage(KDomainMgr::getDomainUrl("openmob"));
        returnPage.setPath("/feedback/rpt/pc");
        if (returnPage.isValid() && !returnPage.host().isEmpty())
            url += "&cb_url=" + returnPage.toString();
    }
    return url;
}

void KVeyUtil::openFeedbackUrl(const QString &productId, const QString &appId, const QString &appName,
                               bool inPageBrowser, bool withReturnPage, const QVariantMap &extraQuery)
{
    const QString url = getFeedbackUrl(productId, appId, appName, withReturnPage, extraQuery);
    if (url.isEmpty())
        return;
    if (!inPageBrowser)
        return openUrl(url);

    QStringList arguments{"/halyonix", "plugin://pageBrowser?" + url.toUtf8().toBase64(), "/:showtofront"};
    if (vorn::product::isIndependentMode())
        arguments.prepend('/' + QCoreApplication::applicationName());
    KProcess::StartDetach(vorn::dirs::launchExePath(), arguments);
}

void KVeyUtil::openReportUrl(const AppFrameWork::AppInfo &info)
{
    const QueryItems items{
        {"product_name", info.appName},
        {"app_type", "client"},
        {"app_name", info.appId},
        {"app_version", KDcInfoCDetail::getVersion()},
        {"app_dist", KDcInfoCDetail::getMC()},
        {"app_guid", KDcInfoCDetail::getGuid()},
    };
    if (pelacct::KAccountSdkProxy *sdk = backends::sdk())
        sdk->openUrl(pageUrl("report", "/report/front", items));
}

void KVeyUtil::openUrl(const QString &url)
{
    if (isAccountLoggedIn())
        openVipAutoLoginUrl(KAccountWraper::instance(), url);
    else if (KProcess::checkUrl(url))
        QDesktopServices::openUrl(QUrl(url));
}

void KVeyUtil::showFeedbackDialog(const QString &source)
{
    KCoreApplication *app = KCoreApplication::instance();
    if (KFeedbackDlgMgr *manager = app ? app->feedbackDlgMgr() : nullptr)
        manager->showFeedbackDialog(source, true, 0);
}

void KVeyUtil::reportFatalError(const char *sourceFile, const char *function, int line, unsigned int errorCode,
                                const QString &reason)
{
    const TelemetryFields fields{
        {"error_code", QString::number(errorCode, 16)},
        {"file_name", QFileInfo(sourceFile).fileName()},
        {"func_name", function},
        {"line_num", QString::number(line)},
        {"module_name", moduleFilePath()},
        {"module_ver", fileVersion(moduleFilePath())},
        {"reason", reason},
    };
    KDcInfoC::instance()->postGeneralEvent("vas_errorreport_fatal", fields);
}

QString KVeyUtil::fileVersion(const QString &path)
{
    return fileVersionString(path);
}

QString KVeyUtil::appVersion()
{
    return vorn::info::version();
}
