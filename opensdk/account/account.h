#pragma once

#include "opensdk/opensdk_global.h"
#include "tuzlite/account/accounttypes.h"

namespace pelacct {
class IAccount;
class KAccountSdkProxy;
} // namespace pelacct

/// The host's account SDK as the client "opalsdk" sees it. Without an SDK every answer is null, false or empty.
namespace opensdk {

pelacct::KAccountSdkProxy *accountSdk();
pelacct::IAccount *currentAccount();

/// The slot is given as SLOT() makes it.
bool connectToLoginInfoChanged(const QObject *receiver, const char *slot);
bool connectToUserInfoChanged(const QObject *receiver, const char *slot);

OPENSDK_AUTOTEST_EXPORT bool isLoggedIn();
OPENSDK_AUTOTEST_EXPORT QString currentUserId();
AccountUserInfo currentUserInfo();

/// These start the host's own dialogs; the outcome arrives as a change of the login information.
bool requestAccountLogin();
bool requestAccountSwitch();

} // namespace opensdk
