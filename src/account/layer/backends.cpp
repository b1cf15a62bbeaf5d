#include "account/layer/backends.h"

#include "account/layer/kaccountwraper.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "vorn/config/cmvx.h"

namespace backends {

pelacct::KAccountSdkProxy *sdk()
{
    KCoreApplication *app = KCoreApplication::instance();
    return app ? app->getAccountSDK() : nullptr;
}

pelacct::KAccountSdkProxy *enabledSdk()
{
    pelacct::KAccountSdkProxy *proxy = sdk();
    return proxy && proxy->isEnable(ClientId) ? proxy : nullptr;
}

pelacct::IAccount *account(const QString &clientId)
{
    pelacct::KAccountSdkProxy *proxy = sdk();
    return proxy ? proxy->getAccount(clientId) : nullptr;
}

KCloudSvrProxy *cloud()
{
    KCoreApplication *app = KCoreApplication::instance();
    return app ? app->cloudSvrProxy() : nullptr;
}

KCloudSvrProxy *watchedCloud()
{
    KAccountWraper::instance();
    return cloud();
}

bool isSdkSwitchOn()
{
    return vorn::cmvx::support("AccountSDK");
}

} // namespace backends
