#include "account/layer/kcloudsvrproxyimpl.h"

KCloudSvrProxyImpl::KCloudSvrProxyImpl(QObject *parent)
    : KCloudSvrProxy(parent)
{
    connect(this, &KCloudSvrProxy::bramoInited, this, &KCloudSvrProxyImpl::onBramoInited);
}

void KCloudSvrProxyImpl::showUpgradeVip(const QString &query, const QString &url, bool /*modal*/, QWidget * /*parent*/)
{
    asyncCall("showUpgradeVip", {query, url});
}
