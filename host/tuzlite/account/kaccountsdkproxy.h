#pragma once

#include "tuzlite/account/iaccount.h"
#include "tuzlite/tuzlite_global.h"

#include <QObject>

#include <memory>

namespace pelacct {

/// The host's account SDK, over the local accounts file. Every client id and every process sees the same user.
///
/// The application object owns it (KCoreApplication::getAccountSDK). Constructing it is free: the file is read on
/// first use. A sign-in emits loginInfoChanged() while "loginRequestInfoFinished" is still false, then
/// operationInfoChanged() and accountInfoReady() once it is true. A sign-out emits loginInfoChanged(), then
/// operationInfoChanged(). A change of user is a sign-out during which isSwitching() is true, followed by a sign-in.
class TUZLITE_EXPORT KAccountSdkProxy : public QObject
{
    Q_OBJECT

public:
    explicit KAccountSdkProxy(QObject *parent = nullptr);
    ~KAccountSdkProxy() override;

    /// Starts to follow the accounts file; the first connection to a signal does so too.
    void init();

    /// The switch "AccountSDK", which is on unless the deployment turns it off.
    virtual bool isEnable(const QString &clientId) const;
    virtual IAccount *getAccount(const QString &clientId = QString());
    virtual IAccountService *getAccountService();
    virtual IAuthProvider *getAuthProvider();
    bool isSwitching() const;

    /// The slot is given as SLOT() makes it, or as a bare signature.
    bool connectToLoginInfoChanged(const QString &clientId, const QObject *receiver, const char *slot);
    bool connectToUserInfoChanged(const QString &clientId, const QObject *receiver, const char *slot);

    /// Shows the sign-in dialog (modal with "bShowModal") and returns at once; false when already signed in.
    virtual bool login(const QVariantMap &request);
    virtual bool logout(const QVariantMap &request);

    /// True while the SDK is enabled and the switch "UnifyVipDlg" is not turned off.
    virtual bool canOpenUnifyVipDlg() const;
    /// Tells a user who may not buy anything so, and returns true.
    virtual bool checkAndShowBlockPayDlg();
    /// Opens the pay page. "csource" holds the pay query, "parentWidget" the address of a widget of this process.
    virtual bool upgradeMember(const QVariantMap &request);

    /// Opens a web address: signed in when it belongs to a configured service, else in the default browser.
    virtual bool openUrl(const QString &url, QWidget *parent = nullptr);

signals:
    void loginInfoChanged();
    void userInfoChanged();
    void accountInfoReady();
    void operationInfoChanged();
    void privilegeInfoChanged();
    void privilegeStatusChanged(int status);
    void accountEventNotify(pelacct::AccountEventType type, const QVariant &value);

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    void onLoginCancelled();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace pelacct
