/*
 * Holds the weak link from a page to its script object, which reads as null once that object is
 * destroyed, and leaves the quoting of script literals to the shared JSON helper.
 */
#include "tuzlite/web/bridge/kxwebviewjsapirunner.h"

#include "tuzlite/util/jsonhelper.h"
#include "tuzlite/web/bridge/kxwebviewasynjsobject.h"

KxWebViewJsApiRunner::KxWebViewJsApiRunner(QObject *parent)
    : QObject(parent)
{
}

KxWebViewJsApiRunner::~KxWebViewJsApiRunner() = default;

void KxWebViewJsApiRunner::setJavaScriptObject(KxWebViewAsynJSObject *object)
{
    m_object = object;
}

KxWebViewAsynJSObject *KxWebViewJsApiRunner::javaScriptObject() const
{
    return m_object;
}

QString KxWebViewJsApiRunner::stringLiteral(const QString &text)
{
    // Every JSON string is a JavaScript string literal.
    return JsonHelper::quote(text);
}
