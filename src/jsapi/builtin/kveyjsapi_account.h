#pragma once

#include "jsapi/kveyjsapihandler.h"

namespace AppFrameWork {
class IKAccountAdapter;
}

namespace builtin {

/// The script namespace "builtin.account": signing in and out, the user, and what they have bought.
class QUORVANE_AUTOTEST_EXPORT KVeyJsApi_Account : public KVeyJsApiHandler
{
    Q_OBJECT

public:
    using KVeyJsApiHandler::KVeyJsApiHandler;

    static KVeyJsApiHandle create(KVeyJsApi *root);

public slots:
    void login(KxWebViewJSContext &context);
    void logout(KxWebViewJSContext &context);
    void getUserInfo(KxWebViewJSContext &context);
    void upgradeVip(KxWebViewJSContext &context);
    void getUserMemberId(KxWebViewJSContext &context);
    void getPurchaseInfo(KxWebViewJSContext &context);
    void getPrivilegeInfo(KxWebViewJSContext &context);

private:
    /// Null when the page has no app.
    AppFrameWork::IKAccountAdapter *account() const;
};

} // namespace builtin
