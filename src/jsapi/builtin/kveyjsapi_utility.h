#pragma once

#include "jsapi/kveyjsapihandler.h"

namespace builtin {

/// "builtin.utility": opens web addresses, and keeps texts in the app's settings.
class KVeyJsApi_Utility : public KVeyJsApiHandler
{
    Q_OBJECT

public:
    using KVeyJsApiHandler::KVeyJsApiHandler;

    static KVeyJsApiHandle create(KVeyJsApi *root);

public slots:
    void openUrl(KxWebViewJSContext &context);
    void openServiceCenterFeedbackUrl(KxWebViewJSContext &context);
    void setRegValue(KxWebViewJSContext &context);
    void getRegValue(KxWebViewJSContext &context);
};

} // namespace builtin
