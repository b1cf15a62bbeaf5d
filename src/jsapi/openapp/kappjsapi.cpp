#include "jsapi/openapp/kappjsapi.h"

#include "infrastructure/runtime/kauthmanagerimpl.h"
#include "jsapi/kdocumentregistrations.h"
#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/appframework/ikappcontainer.h"
#include "tuzlite/appframework/ikappmetadata.h"
#include "tuzlite/util/jsonhelper.h"

#include <QJsonDocument>
#include <QWidget>

namespace {

constexpr int PendingLimit = 10;

enum ReplyCode {
    Success = 0,
    InvalidJson = 1000,
    UnknownMethod = 1001,
    AccessDenied = 1004,
    AuthFailed = 1005,
    QueueFull = 1999,
};

void setFailure(KxWebViewJSContext &context, ReplyCode code, const QString &message)
{
    context.result()["code"] = int(code);
    context.result()["error_msg"] = message.toStdString();
}

/// A call may name its callback among its parameters instead.
QString liftCallback(const QString &json)
{
    QJsonObject call = QJsonDocument::fromJson(json.toUtf8()).object();
    const QString name = call.value("params").toObject().value("callBackName").toString();
    if (name.isEmpty() || !call.value("callback").toString().isEmpty())
        return json;
    call.insert("callback", name);
    return JsonHelper::convertQJsonToString(call);
}

} // namespace

KAppJsApi::KAppJsApi(KxWebViewContainer *container, AppFrameWork::IKAppRuntimeEnv *env)
    : KVeyJsApi(container, env)
{
    setProperty(DisableLoginBroadcast, true);
    followAccount();
    createAuthManager();
}

KAppJsApi::~KAppJsApi() = default;

void KAppJsApi::createAuthManager()
{
    AppFrameWork::IKAppAdapter *adapter = getAppAdapter();
    AppFrameWork::IKAppContainer *container = adapter ? adapter->getAppContianer() : nullptr;
    QWidget *window = container ? container->getWidget() : nullptr;
    if (!window)
        return;

    const auto *metaData = adapter->metaData();
    const QVariantMap settings = metaData ? metaData->data().value("openPlatform").toMap() : QVariantMap();
    const auto &startInfo = adapter->getAppStartInfo();
    m_authManager = new KAuthManagerImpl(
        this, window, startInfo.appId, startInfo.appName, settings.value("showPrivacyPolicyAndTermsOfService").toBool(),
        settings.value("privacyPolicyName").toString(), settings.value("userProtocolName").toString());
    connect(m_authManager, &KAuthManagerImpl::allowApplyAuth, this, &KAppJsApi::onAllowApplyAuth);
}

AppFrameWork::IKAuthManager *KAppJsApi::getAuthManager()
{
    return m_authManager;
}

void KAppJsApi::initHandlers()
{
    registerAppApi();
    KVeyJsApi::initHandlers();
}

void KAppJsApi::queueJSAsynCall(const QString &json, bool base64)
{
    KxWebViewJSContext context;
    context.result()["code"] = int(Success);
    context.setProperty(KxWebViewJSContext::ResultBase64, base64);

    if (!context.parse(liftCallback(json)))
        setFailure(context, InvalidJson, "input json invalid");
    else if (const QString method = context.method().trimmed(); method.isEmpty())
        setFailure(context, UnknownMethod, "the method is empty");
    else if (!handleMethod(method, context, true))
        setFailure(context, UnknownMethod, "the method doesn't exist or the params doesn't match");
    else
        return;
    publishResult(context);
}

void KAppJsApi::doCallFunction(const QString &method, KxWebViewJSContext &context, KxWebViewJSApiHandler *handler)
{
    const QPointer<KAppJsApi> self(this);
    const Access access = checkMethodAccess(handler, method, context);
    // The consent dialog may have outlived the document that asked.
    if (!self || !isCurrentDocument(context.documentId()))
        return;
    if (access == Access::Allowed)
        handler->invokeScriptMethod(method, context);
    if (!self || access == Access::Pending)
        return;

    const Json::Value &reply = context.result();
    if (access == Access::Refused || reply.size() > 1 || reply["code"] != int(Success)
        || context.isDefaultPublishResult())
        publishResult(context);
}

KAppJsApi::Access KAppJsApi::checkMethodAccess(KxWebViewJSApiHandler *handler, const QString &method,
                                               KxWebViewJSContext &context)
{
    if (handler == this)
        return context.property(KxWebViewJSContext::FromMiniProgramClient).toBool() ? Access::Allowed : Access::Refused;

    auto *appHandler = qobject_cast<KVeyJsApiHandler *>(handler);
    if (!appHandler)
        return Access::Refused;
    if (!context.property(KxWebViewJSContext::FromOpenSdkApi).toBool() && !appHandler->filterMethod(method)) {
        setFailure(context, AccessDenied, QString("method %1 access denied").arg(method));
        return Access::Refused;
    }
    if (!appHandler->isNeedAuthConfirm(method))
        return Access::Allowed;

    // Calls also wait while the user is being asked, or a page could stack dialogs without end.
    if (m_authManager && (!m_authManager->authState() || m_confirming)) {
        if (registrations().waitingCallCount() < PendingLimit) {
            registrations().addWaitingCall({method, context, handler});
            return Access::Pending;
        }
        setFailure(context, QueueFull,
                   "the cached method queue has exceeded the maximum size and the current method is discarded.");
        return Access::Refused;
    }
    if (m_authManager && confirm(appHandler, method))
        return Access::Allowed;
    setFailure(context, AuthFailed, QString("method %1 auth failed").arg(method));
    return Access::Refused;
}

bool KAppJsApi::confirm(KVeyJsApiHandler *handler, const QString &method)
{
    const QPointer<KAppJsApi> self(this);
    const QPointer<KVeyJsApiHandler> liveHandler(handler);
    m_confirming = true;
    const bool confirmed = handler->authConfirm(method);
    if (!self)
        return false;

    m_confirming = false;
    if (registrations().waitingCallCount() > 0)
        QMetaObject::invokeMethod(this, &KAppJsApi::onAllowApplyAuth, Qt::QueuedConnection);
    return confirmed && liveHandler;
}

void KAppJsApi::onAllowApplyAuth()
{
    const QPointer<KAppJsApi> self(this);
    while (self && !m_confirming) {
        std::optional<KDocumentRegistrations::WaitingCall> call = registrations().takeWaitingCall();
        if (!call)
            break;
        doCallFunction(call->method, call->context, call->handler);
    }
}

void KAppJsApi::callbackToJS(const QString &callbackName, const QString &data, bool base64)
{
    KxWebViewJsApiRunner *page = container();
    if (!page)
        return;
    const QString text = base64 ? QString::fromLatin1(data.toUtf8().toBase64()) : data;
    page->runJavaScript(
        QString("window.veltoEventHandler.callback(%1, %2);")
            .arg(KxWebViewJsApiRunner::stringLiteral(callbackName), KxWebViewJsApiRunner::stringLiteral(text)));
}
