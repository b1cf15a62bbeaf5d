#pragma once

#include "tuzlite/web/bridge/kxwebviewjsapihandler.h"
#include "tuzlite/web/bridge/kxwebviewjsapirunner.h"

/// The root script object of a page: parses its calls, routes them to the handlers and delivers the replies.
///
/// A call goes queueJSAsynCall(), handleMethod(), doCallFunction(), script method, publishResult(), callbackToJS().
/// A script method may destroy the root, so an override holds a QPointer across the next step.
class TUZLITE_EXPORT KxWebViewAsynJSObject : public KxWebViewJSApiHandler
{
    Q_OBJECT

public:
    /// \a runner becomes the parent; it may be null.
    explicit KxWebViewAsynJSObject(KxWebViewJsApiRunner *runner);
    ~KxWebViewAsynJSObject() override;

    KxWebViewJsApiRunner *webViewContainer() const;

    /// Makes this the object that receives the page's calls.
    void jsConnect();

    /// What `velto.fromJSAsynCall` and `velto.fromJSAsynCallBase64` of the page arrive as.
    virtual void fromJSAsynCall(const QString &json);
    virtual void fromJSAsynCallBase64(const QString &json);
    virtual void queueJSAsynCall(const QString &json, bool base64);

    /// Finds the handler of the full name \a method and passes the call to doCallFunction(). False, with nothing
    /// published, when there is no such script method. Unless \a publish is set the bridge keeps the reply to itself,
    /// for a native caller to read. A call that belongs to no document yet is given the page's current one.
    virtual bool handleMethod(const QString &method, KxWebViewJSContext &context, bool publish);

    /// Invokes \a method, a bare name, and publishes the reply unless the method keeps it for later.
    virtual void doCallFunction(const QString &method, KxWebViewJSContext &context, KxWebViewJSApiHandler *handler);

    /// Calls the page's global function \a callbackName, if it has one, with \a data or with its UTF-8 in Base64.
    virtual void callbackToJS(const QString &callbackName, const QString &data, bool base64);

private:
    QPointer<KxWebViewJsApiRunner> m_runner;
};
