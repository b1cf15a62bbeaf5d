#include "tuzlite/web/bridge/kxwebviewasynjsobject.h"

#include "tuzlite/telemetry/kxloggerlite.h"

KxWebViewAsynJSObject::KxWebViewAsynJSObject(KxWebViewJsApiRunner *runner)
    : KxWebViewJSApiHandler(runner, this)
    , m_runner(runner)
{
}

KxWebViewAsynJSObject::~KxWebViewAsynJSObject() = default;

KxWebViewJsApiRunner *KxWebViewAsynJSObject::webViewContainer() const
{
    return m_runner;
}

void KxWebViewAsynJSObject::jsConnect()
{
    if (m_runner)
        m_runner->setJavaScriptObject(this);
}

void KxWebViewAsynJSObject::fromJSAsynCall(const QString &json)
{
    queueJSAsynCall(json, false);
}

void KxWebViewAsynJSObject::fromJSAsynCallBase64(const QString &json)
{
    queueJSAsynCall(json, true);
}

void KxWebViewAsynJSObject::queueJSAsynCall(const QString &json, bool base64)
{
    KxWebViewJSContext context;
    if (!context.parse(json)) {
        KxLoggerLite::writeWarning("KxWebViewAsynJSObject", "Dropped a page call that is not a JSON object.");
        return;
    }
    context.setProperty(KxWebViewJSContext::ResultBase64, base64);

    if (!handleMethod(context.method(), context, true)) {
        context.setError(QString("unknown method \"%1\"").arg(context.method()));
        publishResult(context);
    }
}

bool KxWebViewAsynJSObject::handleMethod(const QString &method, KxWebViewJSContext &context, bool publish)
{
    const auto [name, handler] = findHandler(method);
    if (!handler || !handler->hasScriptMethod(name))
        return false;
    if (!publish)
        context.setDefaultPublishResult(false);
    doCallFunction(name, context, handler);
    return true;
}

void KxWebViewAsynJSObject::doCallFunction(const QString &method, KxWebViewJSContext &context,
                                           KxWebViewJSApiHandler *handler)
{
    const QPointer self(this);
    if (handler->invokeScriptMethod(method, context) && self && context.isDefaultPublishResult())
        publishResult(context);
}

void KxWebViewAsynJSObject::callbackToJS(const QString &callbackName, const QString &data, bool base64)
{
    if (!m_runner || callbackName.isEmpty())
        return;
    const QString name = KxWebViewJsApiRunner::stringLiteral(callbackName);
    // Base64 needs no escape.
    const QString text =
        base64 ? '"' + QString::fromLatin1(data.toUtf8().toBase64()) + '"' : KxWebViewJsApiRunner::stringLiteral(data);
    m_runner->runJavaScript(QLatin1String("if (typeof window[") + name + QLatin1String("] === 'function') void window[")
                            + name + QLatin1String("](") + text + QLatin1String(");"));
}
