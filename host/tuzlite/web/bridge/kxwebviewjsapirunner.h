#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QObject>
#include <QPointer>

class KxWebViewAsynJSObject;

/// The page as its script object sees it: the source of calls, and the place where answers are run.
class TUZLITE_EXPORT KxWebViewJsApiRunner : public QObject
{
    Q_OBJECT

public:
    explicit KxWebViewJsApiRunner(QObject *parent = nullptr);
    ~KxWebViewJsApiRunner() override;

    /// The object that receives the page's calls; held weakly. Without one, calls are dropped.
    void setJavaScriptObject(KxWebViewAsynJSObject *object);
    KxWebViewAsynJSObject *javaScriptObject() const;

    virtual void runJavaScript(const QString &script) = 0;

    /// \a text as a JavaScript string literal, quotes included: the only safe way to put data into a script.
    static QString stringLiteral(const QString &text);

private:
    QPointer<KxWebViewAsynJSObject> m_object;
};
