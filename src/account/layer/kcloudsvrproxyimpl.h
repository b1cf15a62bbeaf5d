#pragma once

#include "quorvane_global.h"
#include "tuzlite/account/kcloudsvrproxy.h"

/// The cloud-service proxy of an independent app process; the application object makes and owns it.
class QUORVANE_AUTOTEST_EXPORT KCloudSvrProxyImpl : public KCloudSvrProxy
{
    Q_OBJECT

public:
    explicit KCloudSvrProxyImpl(QObject *parent);

    void showUpgradeVip(const QString &query, const QString &url, bool modal, QWidget *parent) override;
};
