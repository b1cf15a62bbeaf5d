#include "tuzlite/web/bridge/kxwebviewjsapirunner.h"

#include "tuzlite/web/bridge/kxwebviewasynjsobject.h"

#include <QJsonArray>
#include <QJsonDocument>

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
    // Every JSON string is a JavaScript string literal, but Qt only writes whole arrays and objects.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.constData() + 1, array.size() - 2);
}
