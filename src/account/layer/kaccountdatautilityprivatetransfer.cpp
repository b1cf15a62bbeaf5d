#include "account/layer/kaccountdatautilityprivatetransfer.h"

#include "account/accountlayer.h"
#include "account/layer/backends.h"

using pelacct::KAccountSdkProxy;

KAccountDataUtilityPrivateTransfer *KAccountDataUtilityPrivateTransfer::instance()
{
    static KAccountDataUtilityPrivateTransfer relay;
    return &relay;
}

KAccountDataUtilityPrivateTransfer::KAccountDataUtilityPrivateTransfer()
{
    KAccountSdkProxy *sdk = backends::sdk();
    if (!sdk)
        return;
    connect(sdk, &KAccountSdkProxy::operationInfoChanged, this,
            &KAccountDataUtilityPrivateTransfer::onOperationInfoChanged);
    sdk->connectToLoginInfoChanged(backends::ClientId, this, SLOT(onLoginInfoChanged()));
    connect(sdk, &KAccountSdkProxy::accountEventNotify, this,
            &KAccountDataUtilityPrivateTransfer::onAccountEventNotify);
}

void KAccountDataUtilityPrivateTransfer::onOperationInfoChanged()
{
    const pelacct::IAccount *account = backends::account();
    if (account && account->loginRequestInfo().value("loginRequestInfoFinished").toBool())
        emit loggedIn();
}

void KAccountDataUtilityPrivateTransfer::onLoginInfoChanged()
{
    if (const pelacct::IAccount *account = backends::account(); account && account->isLogin())
        onOperationInfoChanged();
    else if (isAccountSwitching())
        emit switching();
    else
        emit loggedOut();
}

void KAccountDataUtilityPrivateTransfer::onAccountEventNotify(pelacct::AccountEventType type)
{
    if (type == pelacct::AccountEventType::LoginCancelled)
        emit loginCancel();
}
