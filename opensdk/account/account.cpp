/*
 * Wraps the host's account SDK in free functions that look it up on each call and keep no pointer
 * to it, so a call made too early fails quietly and a later one can still succeed.
 */
#include "opensdk/account/account.h"

#include "tuzlite/account/kaccountsdkproxy.h"
#include "tuzlite/apps/kcoreapplication.h"

namespace opensdk {
namespace {

constexpr char ClientId[] = "opalsdk";

} // namespace

pelacct::KAccountSdkProxy *accountSdk()
{
    KCoreApplication *application = KCoreApplication::instance();
    return application ? application->getAccountSDK() : nullptr;
}

pelacct::IAccount *currentAccount()
{
    auto *sdk = accountSdk();
    return sdk ? sdk->getAccount(ClientId) : nullptr;
}

bool connectToLoginInfoChanged(const QObject *receiver, const char *slot)
{
    auto *sdk = accountSdk();
    // Without an SDK nothing is remembered for later: after false the caller has to connect again.
    return sdk && sdk->connectToLoginInfoChanged(ClientId, receiver, slot);
}

bool connectToUserInfoChanged(const QObject *receiver, const char *slot)
{
    auto *sdk = accountSdk();
    return sdk && sdk->connectToUserInfoChanged(ClientId, receiver, slot);
}

bool isLoggedIn()
{
    const auto *account = currentAccount();
    return account && account->isLogin();
}

QString currentUserId()
{
    // Empty when there is no account, because the default user information is used then.
    return currentUserInfo().userId;
}

AccountUserInfo currentUserInfo()
{
    const auto *account = currentAccount();
    return account ? account->userInfo() : AccountUserInfo();
}

bool requestAccountLogin()
{
    auto *sdk = accountSdk();
    // True is only login()'s own answer, not a finished sign-in.
    return sdk && sdk->login({{"src", ClientId}, {"bizSrc", "sprigset"}});
}

bool requestAccountSwitch()
{
    auto *sdk = accountSdk();
    auto *service = sdk ? sdk->getAccountService() : nullptr;
    auto *switcher = service ? service->accountSwitcher() : nullptr;
    // A missing SDK, service or switcher each gives false.
    return switcher && switcher->switchAccount({{"source", ClientId}});
}

} // namespace opensdk
