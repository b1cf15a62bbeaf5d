#pragma once

#include "jsapi/kveyjsapi.h"

#include <QPointer>

class KAuthManagerImpl;

/// The script root of an open app's page; KVeyJsApi::create() makes it.
///
/// Every call passes the handler's white list and the user's consent before it runs, and is answered with a numeric
/// "code" through `window.veltoEventHandler.callback`. A call that waits for the consent belongs to its document, and
/// goes when the document ends. The page is also kept signed in to the web services.
class QUORVANE_AUTOTEST_EXPORT KAppJsApi : public KVeyJsApi
{
    Q_OBJECT

public:
    // kappjsapi.cpp
    KAppJsApi(KxWebViewContainer *container, AppFrameWork::IKAppRuntimeEnv *env);
    ~KAppJsApi() override;

    /// Null when the app's container is not a widget; protected methods are then refused.
    AppFrameWork::IKAuthManager *getAuthManager() override;

    void initHandlers() override;
    void doCallFunction(const QString &method, KxWebViewJSContext &context, KxWebViewJSApiHandler *handler) override;

public slots:
    // kappjsapi.cpp
    void queueJSAsynCall(const QString &json, bool base64 = true) override;
    void callbackToJS(const QString &callbackName, const QString &data, bool base64 = true) override;

private slots:
    // kappjsapi_account.cpp
    void onAccountInfoReady();
    void onLoginInfoChanged();

    // kappjsapi.cpp
    /// Replays the calls that wait.
    void onAllowApplyAuth();

private:
    enum class Access { Allowed, Refused, Pending };

    // kappjsapi_account.cpp
    void followAccount();
    void syncCookies();
    void announceAccount(const QString &eventName, bool loggingIn, bool switching);

    // kappjsapi.cpp
    void createAuthManager();

    /// These two may run the consent dialog, during which this object and the handler can be destroyed.
    Access checkMethodAccess(KxWebViewJSApiHandler *handler, const QString &method, KxWebViewJSContext &context);
    bool confirm(KVeyJsApiHandler *handler, const QString &method);

    KAuthManagerImpl *m_authManager = nullptr;
    bool m_confirming = false;
};
