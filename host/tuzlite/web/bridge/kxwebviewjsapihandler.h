#pragma once

#include "tuzlite/web/bridge/kxwebviewjscontext.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QPointer>

class KxWebViewAsynJSObject;
class KxWebViewJsApiRunner;

/// Serves one script namespace. Its script methods are its slots of the form `void name(KxWebViewJSContext &)`;
/// a page reaches nothing else.
class TUZLITE_EXPORT KxWebViewJSApiHandler : public QObject
{
    Q_OBJECT

public:
    /// \a jsObject is the root script object of the page, and must outlive the handler.
    KxWebViewJSApiHandler(QObject *parent, KxWebViewAsynJSObject *jsObject);
    ~KxWebViewJSApiHandler() override;

    /// Called when the handlers of an app have been supplied; passes the word on to the registered handlers.
    virtual void initHandlers();
    /// Whether initHandlers() has run.
    virtual bool isHandlersValid();

    /// Registers \a handler, held weakly, for the namespace \a name, in place of any earlier one.
    virtual void setHandler(const QString &name, KxWebViewJSApiHandler *handler);
    /// Splits a full method name at its last dot, and gives the bare name and the handler of the namespace: this
    /// object for a name without a dot, null for an unknown namespace.
    virtual QPair<QString, KxWebViewJSApiHandler *> findHandler(const QString &name);

    bool hasScriptMethod(const QString &method) const;
    /// Runs the script method at once; false when there is none. The method may run an event loop, in which this
    /// object and its root may be destroyed.
    bool invokeScriptMethod(const QString &method, KxWebViewJSContext &context);

    /// The page; null when there is none, or no longer.
    KxWebViewJsApiRunner *container() const;

    /// Hands the reply of \a context to the callback that the call named, while the document that made the call is
    /// still there.
    void publishResult(const KxWebViewJSContext &context);

    /// The "params" of a call: an object, or the JSON text of one. Empty when there are none.
    static QVariantMap parseContextArgs(const KxWebViewJSContext &context);

private:
    int scriptMethodIndex(const QString &method) const;

    KxWebViewAsynJSObject *const m_jsObject;
    QHash<QString, QPointer<KxWebViewJSApiHandler>> m_handlers;
    bool m_handlersValid = false;
};
