// Part of the account layer (accountlayer.h): the connections to the back ends' changes.

#include "account/accountlayer.h"
#include "account/layer/backends.h"
#include "account/layer/kaccountdatautilityprivatetransfer.h"
#include "account/layer/kaccountwraper.h"
#include "tuzlite/account/slottext.h"

using pelacct::connectToSlotText;
using pelacct::KAccountSdkProxy;
using Relay = KAccountDataUtilityPrivateTransfer;

bool connectLoggedIn(const QObject *receiver, const char *slot)
{
    return connectToSlotText(Relay::instance(), &Relay::loggedIn, receiver, slot);
}

bool connectLoggedOut(const QObject *receiver, const char *slot)
{
    return connectToSlotText(Relay::instance(), &Relay::loggedOut, receiver, slot);
}

bool connectLoginCancel(const QObject *receiver, const char *slot)
{
    return connectToSlotText(Relay::instance(), &Relay::loginCancel, receiver, slot);
}

bool connectSwitching(const QObject *receiver, const char *slot)
{
    return connectToSlotText(Relay::instance(), &Relay::switching, receiver, slot);
}

bool connectUpgradWndEnject(const QObject *receiver, const char *slot)
{
    return connectToSlotText(KAccountWraper::instance(), &KAccountWraper::UpgradWndEnject, receiver, slot);
}

bool connectUserInfoChanged(const QObject *receiver, const char *slot)
{
    if (KAccountSdkProxy *sdk = backends::enabledSdk())
        return sdk->connectToUserInfoChanged(backends::ClientId, receiver, slot);
    return connectToSlotText(KAccountWraper::instance(), &KAccountWraper::UserInfoChanged, receiver, slot);
}

bool connectUserStatusChanged(const QObject *receiver, const char *slot)
{
    if (KAccountSdkProxy *sdk = backends::enabledSdk())
        return sdk->connectToLoginInfoChanged(backends::ClientId, receiver, slot);
    return connectToSlotText(KAccountWraper::instance(), &KAccountWraper::UserStatusChanged, receiver, slot);
}

bool connectPrivilegeInfoChanged(const QObject *receiver, const char *slot)
{
    if (backends::isSdkSwitchOn())
        return connectToSlotText(backends::sdk(), &KAccountSdkProxy::privilegeInfoChanged, receiver, slot);
    return connectToSlotText(backends::cloud(), &KCloudSvrProxy::sigVipInfoChanged, receiver, slot);
}

bool connectPrivilegeStatusChanged(const QObject *receiver, const char *slot)
{
    return connectToSlotText(backends::sdk(), &KAccountSdkProxy::privilegeStatusChanged, receiver, slot);
}
