#pragma once

#include "jsapi/kveyjsapihandler.h"

/// "builtin.event": a page's way to listen for page events and to raise its own.
class QUORVANE_EXPORT KVeyJsApi_Event : public KVeyJsApiHandler
{
    Q_OBJECT

public:
    using KVeyJsApiHandler::KVeyJsApiHandler;

    static KVeyJsApiHandle create(KVeyJsApi *root);

public slots:
    virtual void addEventListener(KxWebViewJSContext &context);
    virtual void removeEventListener(KxWebViewJSContext &context);
    virtual void broadcastEvent(KxWebViewJSContext &context);
    virtual void trace(KxWebViewJSContext &context);

private slots:
    /// A log source connected to this slot, by name, is relayed to the page as "builtin.event.log".
    void onLogMessageReceived(int type, const QString &message);
};
