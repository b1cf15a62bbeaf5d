#pragma once

#include "jsapi/kveyjsapihandler.h"

namespace builtin {

/// "builtin.dc": posts a page's telemetry under its app's identity.
class KVeyJsApi_Dc : public KVeyJsApiHandler
{
    Q_OBJECT

public:
    using KVeyJsApiHandler::KVeyJsApiHandler;

    static KVeyJsApiHandle create(KVeyJsApi *root);

public slots:
    void collect(KxWebViewJSContext &context);
};

} // namespace builtin
