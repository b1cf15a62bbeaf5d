#pragma once

#include "tuzlite/account/accounttypes.h"

#include <QObject>

/// Turns the account SDK's changes into four plain signals. It stays silent for good in a host without the SDK.
class KAccountDataUtilityPrivateTransfer : public QObject
{
    Q_OBJECT

public:
    static KAccountDataUtilityPrivateTransfer *instance();

signals:
    void loggedOut();
    void switching();
    void loggedIn();
    void loginCancel();

private slots:
    void onOperationInfoChanged();
    void onLoginInfoChanged();
    void onAccountEventNotify(pelacct::AccountEventType type);

private:
    KAccountDataUtilityPrivateTransfer();
};
