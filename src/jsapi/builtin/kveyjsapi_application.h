#pragma once

#include "jsapi/kveyjsapihandler.h"

namespace builtin {

/// "builtin.application": facts about the suite and the launch, a file dialog, and the way to close the app.
class KVeyJsApi_Application : public KVeyJsApiHandler
{
    Q_OBJECT

public:
    using KVeyJsApiHandler::KVeyJsApiHandler;

    static KVeyJsApiHandle create(KVeyJsApi *root);

public slots:
    void info(KxWebViewJSContext &context);
    void getSkin(KxWebViewJSContext &context);
    void open(KxWebViewJSContext &context);
    void quit(KxWebViewJSContext &context);
    void appStartInfo(KxWebViewJSContext &context);
    void isActive(KxWebViewJSContext &context);
};

} // namespace builtin
