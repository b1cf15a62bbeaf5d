/*
 * Turns the SDK's notifications into state signals. Both kinds can lead to loggedIn for the same
 * login, so listeners must bear repeats.
 */
#include "opensdk/account/kappaccountstatusmonitor.h"

#include "opensdk/account/account.h"
#include "tuzlite/account/kaccountsdkproxy.h"

namespace opensdk {

KMiniProgramAccountStatusMonitor::KMiniProgramAccountStatusMonitor(QObject *parent)
    : KAppAccountStatusMonitor(parent)
{
    connectToLoginInfoChanged(this, SLOT(onLoginInfoChanged()));
    // The SDK is looked up for connecting only here; if it is missing now, this monitor stays
    // silent.
    if (const auto *sdk = accountSdk()) {
        connect(sdk, &pelacct::KAccountSdkProxy::operationInfoChanged, this,
                &KMiniProgramAccountStatusMonitor::onOperationInfoChanged);
    }
}

void KMiniProgramAccountStatusMonitor::onOperationInfoChanged()
{
    // Login is checked first, so switching is told only while nobody is logged in.
    if (isLoggedIn())
        onLoginInfoChanged();
    else if (const auto *sdk = accountSdk(); sdk && sdk->isSwitching())
        emit switching();
    else
        emit loggedout();
}

void KMiniProgramAccountStatusMonitor::onLoginInfoChanged()
{
    const auto *account = currentAccount();
    // Without the finished flag nothing is emitted until a later notification.
    if (account && account->loginRequestInfo().value("loginRequestInfoFinished").toBool())
        emit loggedIn();
}

} // namespace opensdk
