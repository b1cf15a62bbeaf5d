#include "jsapi/builtin/kveyjsapi_application.h"

#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/skin/kveyskin.h"
#include "infrastructure/util/kveyutil.h"
#include "jsapi/kveyjsapi.h"
#include "os/regularfile.h"
#include "tuzlite/appframework/appstartinfo.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/appframework/ikappcontainer.h"
#include "tuzlite/telemetry/kdcinfoc.h"
#include "tuzlite/util/jsonhelper.h"
#include "tuzlite/web/bridge/kxwebviewjsapirunner.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFileDialog>

using namespace AppFrameWork;

namespace builtin {

namespace {

// QFileDialog::getOpenFileName() keeps its dialog on the stack, and crashes when the parent window closes meanwhile.
QString askForFile(const QString &title, const QString &folder, const QString &filters)
{
    const QPointer dialog = new QFileDialog(QApplication::activeWindow(), title, folder, filters);
    dialog->setFileMode(QFileDialog::ExistingFile);
    const bool chosen = dialog->exec() == QDialog::Accepted && dialog;
    const QString path = chosen ? dialog->selectedFiles().value(0) : QString();
    delete dialog;
    return path;
}

} // namespace

KVeyJsApiHandle KVeyJsApi_Application::create(KVeyJsApi *root)
{
    return {new KVeyJsApi_Application(root), {KVeyJsApiProfile::FirstVersion, "builtin.application"}};
}

void KVeyJsApi_Application::info(KxWebViewJSContext &context)
{
    // Static keys, which the reply keeps without a copy of each.
    Json::Value &reply = context.result();
    reply[Json::StaticString("veltoVersion")] = KVeyUtil::appVersion().toStdString();
    reply[Json::StaticString("veltoChannel")] = KDcInfoCDetail::getMC().toStdString();
    reply[Json::StaticString("result")] = true;
}

void KVeyJsApi_Application::getSkin(KxWebViewJSContext &context)
{
    const KVeySkin *skin = KFrameworkEnv::instance().getSkin();
    context.result()["skin"] = skin ? skin->currentSkinName().toStdString() : "";
}

void KVeyJsApi_Application::open(KxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    const QString folder = args["path"].toString();
    // The app may end while the dialog is open, so nothing below touches this handler.
    const QString path =
        askForFile(args["title"].toString(), folder.isEmpty() ? QDir::homePath() : folder, args["filters"].toString());
    Json::Value &reply = context.result();
    constexpr qint64 Largest = KxWebViewJsApiRunner::LargestData;
    const QString tooLarge = QString("the file is larger than %1 MiB").arg(Largest >> 20);
    // The opener refuses a pipe or a device without waiting; the page learns why only once it has.
    QFile file(path);
    if (!os::openRegularFile(file)) {
        if (!path.isEmpty() && !QFileInfo(path).isFile())
            return context.setError("not a regular file");
        reply["result"] = false;
        return;
    }
    // The size of what was opened, which may still grow.
    if (file.size() > Largest)
        return context.setError(tooLarge);
    const QByteArray content = file.read(Largest + 1);
    if (content.size() > Largest)
        return context.setError(tooLarge);
    reply["content"] = content.toBase64().toStdString();
    reply["filepath"] = path.toStdString();
    reply["size"] = Json::Int64(content.size());
    reply["md5"] = QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex().toStdString();
    reply["result"] = true;
}

void KVeyJsApi_Application::quit(KxWebViewJSContext &context)
{
    // The page's own listener would hold the close back.
    getApiRoot()->removeEventListener(PageEvent::QueryClose);
    if (IKAppAdapter *app = appAdapter()) {
        context.result()["result"] = true;
        app->notifyAppQuit();
    }
}

void KVeyJsApi_Application::appStartInfo(KxWebViewJSContext &context)
{
    const QVariantList names = parseContextArgs(context).value("switches").toList();
    IKAppAdapter *app = appAdapter();
    const bool possible = app && !names.isEmpty();
    context.result()["result"] = possible;
    if (!possible)
        return;

    const QVariantMap &params = app->getAppStartInfo().params;
    QVariantMap switches;
    for (const QVariant &name : names) {
        if (const auto param = params.find(name.toString()); param != params.end())
            switches.insert(param.key(), param.value());
    }
    context.result()["switches"] = JsonHelper::variantMapToJson(switches);
}

void KVeyJsApi_Application::isActive(KxWebViewJSContext &context)
{
    IKAppContainer *window = appAdapter() ? appAdapter()->getAppContianer() : nullptr;
    context.result()["result"] = window && window->isActive();
}

} // namespace builtin
