#include "account/layer/kcloudsvrproxyimpl.h"
#include "infrastructure/runtime/runtimecollaborators.h"

KCloudSvrProxyImpl::KCloudSvrProxyImpl(QObject *parent)
    : KCloudSvrProxy(parent)
{
    connect(this, &KCloudSvrProxy::bramoInited, this, &KCloudSvrProxyImpl::onBramoInited);
}

void KCloudSvrProxyImpl::showUpgradeVip(const QString &query, const QString &url, bool /*modal*/, QWidget * /*parent*/)
{
    asyncCall("showUpgradeVip", {query, url});
}

namespace {

void registerCloudProxy()
{
    RuntimeCollaborators::instance().makeCloudProxy = [](QObject *parent) { return new KCloudSvrProxyImpl(parent); };
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerCloudProxy)
