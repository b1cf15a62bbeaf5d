/*
 * Carries a page's call from JSON text to a script method and its reply back as a generated
 * script. Parsing, look-up and invocation run in one synchronous chain, with the context passed by
 * reference so that the method can fill in the result. A method that answers later turns off
 * default publishing and publishes by itself. The page is held weakly, so replies are dropped once
 * it has gone.
 */
#include "tuzlite/web/bridge/kxwebviewasynjsobject.h"

#include "tuzlite/telemetry/kxloggerlite.h"
#include "tuzlite/util/jsonhelper.h"

// Passes itself as its own root object, so that container() and publishResult(), inherited from
// the handler, lead back here.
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
    // Stored with the call rather than passed along, so that a reply published later still uses
    // the encoding of the entry point that was called.
    context.setProperty(KxWebViewJSContext::ResultBase64, base64);

    // An unknown name is answered with an error, so the page's callback does not wait in vain.
    if (!handleMethod(context.method(), context, true)) {
        context.setError(QString("unknown method \"%1\"").arg(context.method()));
        publishResult(context);
    }
}

bool KxWebViewAsynJSObject::handleMethod(const QString &method, KxWebViewJSContext &context, bool publish)
{
    // The look-up splits at the last dot: "a.b.c" gives the bare name "c" and the handler
    // registered for "a.b".
    const auto [name, handler] = findHandler(method);
    if (!handler || !handler->hasScriptMethod(name))
        return false;
    if (!publish)
        context.setDefaultPublishResult(false);
    // Set before the method runs, because the page may move to another document meanwhile, and
    // publishResult() compares the two. An id that is already set is kept.
    if (!context.documentId() && m_runner)
        context.setDocumentId(m_runner->documentId());
    doCallFunction(name, context, handler);
    return true;
}

void KxWebViewAsynJSObject::doCallFunction(const QString &method, KxWebViewJSContext &context,
                                           KxWebViewJSApiHandler *handler)
{
    const QPointer self(this);
    // The order matters: the guard is read straight after the call, before any member is used.
    if (handler->invokeScriptMethod(method, context) && self && context.isDefaultPublishResult())
        publishResult(context);
}

void KxWebViewAsynJSObject::callbackToJS(const QString &callbackName, const QString &data, bool base64)
{
    if (!m_runner || callbackName.isEmpty())
        return;
    // Written into one buffer, the literals quoted in place: a chain of sums, or a literal made first, would copy
    // the reply once more for each of them. Every JSON string is a JavaScript string literal.
    const QLatin1String parts[] = {QLatin1String("if (typeof window["), QLatin1String("] === 'function') void window["),
                                   QLatin1String("]("), QLatin1String(");")};
    constexpr int Quotes = 2;
    // Room for the escapes of a reply's own quotes, about one character in five of a short reply.
    constexpr int EscapeShare = 4;
    // For the callback cb and the data {"a":1}, the call in the finished script reads
    // window["cb"]("{\"a\":1}"). The reserved size is only an estimate; a text with more escapes
    // makes the string grow.
    QString script;
    script.reserve(parts[0].size() + parts[1].size() + parts[2].size() + parts[3].size()
                   + 2 * (callbackName.size() + Quotes) + data.size() + data.size() / EscapeShare + Quotes);
    script.append(parts[0]);
    JsonHelper::appendQuoted(script, callbackName);
    script.append(parts[1]);
    JsonHelper::appendQuoted(script, callbackName);
    script.append(parts[2]);
    // Base64 needs no escape.
    if (base64)
        script.append('"').append(QLatin1String(data.toUtf8().toBase64())).append('"');
    else
        JsonHelper::appendQuoted(script, data);
    script.append(parts[3]);
    m_runner->runJavaScript(script);
}
