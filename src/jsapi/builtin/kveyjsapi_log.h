#pragma once

#include "jsapi/kveyjsapihandler.h"

namespace builtin {

/// "builtin.log": acknowledges a page's log calls, and keeps nothing of them.
class KVeyJsApi_Log : public KVeyJsApiHandler
{
    Q_OBJECT

public:
    using KVeyJsApiHandler::KVeyJsApiHandler;

    static KVeyJsApiHandle create(KVeyJsApi *root);

public slots:
    void debug(KxWebViewJSContext &context);
    void warning(KxWebViewJSContext &context);
    void fatal(KxWebViewJSContext &context);
    void critical(KxWebViewJSContext &context);
    void flush(KxWebViewJSContext &context);
};

} // namespace builtin
