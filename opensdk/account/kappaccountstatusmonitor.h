#pragma once

#include "opensdk/opensdk_global.h"

#include <QObject>

namespace opensdk {

/// Tells its listeners the state that the account has reached.
class OPENSDK_AUTOTEST_EXPORT KAppAccountStatusMonitor : public QObject
{
    Q_OBJECT

signals:
    void loggedout();
    void switching();
    /// Everything about the user is known.
    void loggedIn();

protected:
    using QObject::QObject;
};

/// The monitor over the host's account SDK.
class OPENSDK_AUTOTEST_EXPORT KMiniProgramAccountStatusMonitor : public KAppAccountStatusMonitor
{
    Q_OBJECT

public:
    explicit KMiniProgramAccountStatusMonitor(QObject *parent = nullptr);

private slots:
    void onOperationInfoChanged();
    void onLoginInfoChanged();
};

} // namespace opensdk
