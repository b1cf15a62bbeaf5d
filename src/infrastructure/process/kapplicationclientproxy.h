#pragma once

#include "quorvane_global.h"
#include "tuzlite/apps/kclientsvrproxy.h"

/// The client-service proxy of an independent app process.
class QUORVANE_AUTOTEST_EXPORT KApplicationClientProxy : public KClientSvrProxy
{
    Q_OBJECT

public:
    using KClientSvrProxy::KClientSvrProxy;

    /// A maximised window is restored instead, at the top of the screen and under the mouse.
    void moveOwnerWindow(QWidget *widget, const QPoint &delta) override;
};
