#include "tuzlite/web/bridge/kxwebviewjsapihandler.h"

#include "tuzlite/telemetry/kxloggerlite.h"
#include "tuzlite/util/jsonhelper.h"
#include "tuzlite/web/bridge/kxwebviewasynjsobject.h"
#include "tuzlite/web/bridge/kxwebviewjsapirunner.h"

#include <QHash>
#include <QMetaMethod>

KxWebViewJSApiHandler::KxWebViewJSApiHandler(QObject *parent, KxWebViewAsynJSObject *jsObject)
    : QObject(parent)
    , m_jsObject(jsObject)
{
}

KxWebViewJSApiHandler::~KxWebViewJSApiHandler() = default;

void KxWebViewJSApiHandler::initHandlers()
{
    m_handlersValid = true;
    const auto handlers = m_handlers;
    for (const auto &handler : handlers) {
        if (handler && !handler->isHandlersValid())
            handler->initHandlers();
    }
}

bool KxWebViewJSApiHandler::isHandlersValid()
{
    return m_handlersValid;
}

void KxWebViewJSApiHandler::setHandler(const QString &name, KxWebViewJSApiHandler *handler)
{
    m_handlers.insert(name, handler);
}

QPair<QString, KxWebViewJSApiHandler *> KxWebViewJSApiHandler::findHandler(const QString &name)
{
    const int dot = name.lastIndexOf('.');
    if (dot < 0)
        return {name, this};
    return {name.mid(dot + 1), m_handlers.value(name.left(dot))};
}

int KxWebViewJSApiHandler::scriptMethodIndex(const QString &method) const
{
    // The name comes from a page, and the meta-object's own look-up expects a well-formed signature. So the slots that
    // a page may call are listed by name, once for each class; a later slot of a name, a subclass's, wins.
    using Index = QHash<QString, int>;
    thread_local QHash<const QMetaObject *, Index> classes;
    const QMetaObject *meta = metaObject();
    auto found = classes.constFind(meta);
    if (found == classes.constEnd()) {
        Index index;
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod candidate = meta->method(i);
            if (candidate.methodType() == QMetaMethod::Slot
                && candidate.parameterTypes() == QByteArrayList{"KxWebViewJSContext&"}) {
                index.insert(QString::fromUtf8(candidate.name()), i);
            }
        }
        found = classes.insert(meta, index);
    }
    return found->value(method, -1);
}

bool KxWebViewJSApiHandler::hasScriptMethod(const QString &method) const
{
    return scriptMethodIndex(method) >= 0;
}

bool KxWebViewJSApiHandler::invokeScriptMethod(const QString &method, KxWebViewJSContext &context)
{
    const int index = scriptMethodIndex(method);
    return index >= 0
           && metaObject()->method(index).invoke(this, Qt::DirectConnection, Q_ARG(KxWebViewJSContext &, context));
}

KxWebViewJsApiRunner *KxWebViewJSApiHandler::container() const
{
    return m_jsObject ? m_jsObject->webViewContainer() : nullptr;
}

void KxWebViewJSApiHandler::publishResult(const KxWebViewJSContext &context)
{
    // The next document of the page may well have a function of the same name, and must not take the reply to a call
    // that it never made.
    const KxWebViewJsApiRunner *page = container();
    if (context.documentId() && (!page || page->documentId() != context.documentId())) {
        KxLoggerLite::writeInfo("KxWebViewJSApiHandler", "Dropped a reply: the document that asked has gone.");
        return;
    }
    if (m_jsObject)
        m_jsObject->callbackToJS(context.callback(), context.resultText(), context.isResultBase64());
}

QVariantMap KxWebViewJSApiHandler::parseContextArgs(const KxWebViewJSContext &context)
{
    const QVariant params = context.getValue(QStringLiteral("params"));
    return params.userType() == QMetaType::QString ? JsonHelper::parseVariantMap(params.toString()) : params.toMap();
}
