// Part of KAppJsApi: what an open app's page learns of the account: its sign-in cookies, the login and logout events.

#include "jsapi/openapp/kappjsapi.h"

#include "account/accountlayer.h"
#include "account/layer/backends.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/util/jsonhelper.h"
#include "tuzlite/web/kwebcookies.h"

void KAppJsApi::followAccount()
{
    const auto *sdk = backends::enabledSdk();
    if (!sdk)
        return;
    connect(sdk, &pelacct::KAccountSdkProxy::accountInfoReady, this, &KAppJsApi::onAccountInfoReady);
    connectUserStatusChanged(this, SLOT(onLoginInfoChanged()));
    syncCookies();
}

void KAppJsApi::syncCookies()
{
    const pelacct::IAccount *account = backends::account();
    const QUrl site = KWebCookies::serviceSite();
    if (!account || site.isEmpty())
        return;

    const pelacct::AccountLoginInfo login = account->loginInfo();
    setCookie(site, KWebCookies::signInCookie(KWebCookies::SessionId, login.sessionId));
    setCookie(site, KWebCookies::signInCookie(KWebCookies::SecureSessionId, login.secureSessionId));
}

void KAppJsApi::onAccountInfoReady()
{
    if (isAccountLoggedIn())
        announceAccount(PageEvent::Login, true, false);
}

void KAppJsApi::onLoginInfoChanged()
{
    if (!isAccountLoggedIn())
        announceAccount(PageEvent::Logout, false, isAccountSwitching());
}

void KAppJsApi::announceAccount(const QString &eventName, bool loggingIn, bool switching)
{
    syncCookies();
    const QJsonObject data{{"isLoggingIn", loggingIn}, {"isSwitchingAccount", switching}};
    broadcastEvent(eventName, JsonHelper::convertQJsonToString({{"code", 0}, {"data", data}}));
}
