#include "jsapi/builtin/kveyjsapi_utility.h"

#include "infrastructure/util/kveyutil.h"
#include "tuzlite/appframework/appstartinfo.h"
#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/appframework/ikappmetadata.h"
#include "tuzlite/appframework/ikappsandbox.h"
#include "vorn/process/kprocess.h"

#include <QDesktopServices>
#include <QUrl>

using namespace AppFrameWork;

namespace builtin {

namespace {

// These keys replace the app's address, past the check of its domain. The store takes a backslash for a slash and
// ignores slashes at the ends; on some platforms it also ignores case.
bool isDebugUrlKey(QString key)
{
    const QString name = key.replace('\\', '/').split('/', Qt::SkipEmptyParts).join('/').trimmed().toLower();
    return name == "debugurl" || name == "debug_url";
}

} // namespace

KVeyJsApiHandle KVeyJsApi_Utility::create(KVeyJsApi *root)
{
    return {new KVeyJsApi_Utility(root), {KVeyJsApiProfile::FirstVersion, "builtin.utility"}};
}

void KVeyJsApi_Utility::openUrl(KxWebViewJSContext &context)
{
    const QString url = parseContextArgs(context).value("url").toString();
    context.result()["result"] = vorn::guardwell::KProcess::checkUrl(url) && QDesktopServices::openUrl(QUrl(url));
}

void KVeyJsApi_Utility::openServiceCenterFeedbackUrl(KxWebViewJSContext &context)
{
    IKAppAdapter *app = appAdapter();
    context.result()["result"] = app != nullptr;
    if (!app)
        return;
    const QString productId = app->metaData() ? app->metaData()->stringValue("serviceCenterProductID") : QString();
    KVeyUtil::openFeedbackUrl(productId, app->getAppInfo().appId, app->getAppInfo().appName, false, false, {});
}

void KVeyJsApi_Utility::setRegValue(KxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    const QString key = args["key"].toString();
    IKAppAdapter *app = appAdapter();
    const bool allowed = app && !isDebugUrlKey(key);
    IKAppSandbox *sandbox = allowed ? app->getSandbox() : nullptr;
    const bool stored = !sandbox || sandbox->setValue(key, args["value"].toString());
    context.result()["result"] = allowed && stored;
    if (!stored)
        context.result()["error_msg"] = sandbox->errorString().toStdString();
}

void KVeyJsApi_Utility::getRegValue(KxWebViewJSContext &context)
{
    IKAppAdapter *app = appAdapter();
    context.result()["result"] = app != nullptr;
    if (!app)
        return;
    const QVariantMap args = parseContextArgs(context);
    IKAppSandbox *sandbox = app->getSandbox();
    const QVariant value =
        sandbox ? sandbox->value(args["key"].toString(), args["defaultValue"].toString()) : QVariant();
    context.result()["value"] = value.toString().toStdString();
}

} // namespace builtin
