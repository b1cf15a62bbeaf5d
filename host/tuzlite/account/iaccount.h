#pragma once

#include "tuzlite/account/accounttypes.h"

#include <QStringList>
#include <QVariant>

class QNetworkRequest;
class QUrl;
class QWidget;

// The objects behind these interfaces belong to KAccountSdkProxy and live as long as it does.
namespace pelacct {

/// What the signed-in user has bought and may use. Every operation returns a Status.
class IPrivilegeService
{
public:
    virtual ~IPrivilegeService() = default;

    /// Calls back from the event loop, unless the receiver has gone by then.
    virtual int queryPrivilegesAsync(const QStringList &ids, QObject *receiver, PrivilegeCallback callback) = 0;
    /// Uses up an amount of a counted privilege.
    virtual int consumePrivilege(const QString &id, qint64 amount, const QString &reason) = 0;
    /// An empty list asks for all privileges; ids that the user does not hold are left out of the answer.
    virtual int queryPrivileges(const QStringList &ids, PrivilegeMap &privileges, bool refresh) = 0;
    virtual int queryMerchandises(MerchandiseResult &result) = 0;
};

/// The account as one client sees it. It exists whether or not somebody is signed in.
class IAccount
{
public:
    virtual ~IAccount() = default;

    virtual AccountLoginInfo loginInfo() const = 0;
    virtual AccountUserInfo userInfo() const = 0;
    virtual AccountMemberInfo memberInfo() const = 0;
    /// Status values; "loginRequestInfoFinished" is true once everything about the new user is known.
    virtual QVariantHash loginRequestInfo() const = 0;
    virtual bool isLogin() const = 0;
    /// The user id as a number.
    virtual qint64 passThroughValue() const = 0;
    /// Null while nobody is signed in.
    virtual IPrivilegeService *privilegeService() = 0;

    QString userId() const { return userInfo().userId; }
};

/// Adds the user's credentials to requests, and only to those that go to a configured service.
class IAuthProvider
{
public:
    virtual ~IAuthProvider() = default;

    /// Adds the "Cookie" header, which ends in ";". False when signed out or when the address is no service.
    virtual bool fillAuthHeaders(const QString &verb, const QUrl &url, QVariantMap &headers) const = 0;
    /// Adds the headers that identify this client. False when the address is no service.
    virtual bool completeAuthHeaders(const QUrl &url, QVariantMap &headers) const = 0;
    /// Both of the above, for a Qt request.
    virtual bool authorizeRequest(QNetworkRequest &request, const QString &verb, const QUrl &url) const = 0;
};

class IAccountSwitcher
{
public:
    virtual ~IAccountSwitcher() = default;

    /// Lets the user pick another account; "source" names the caller. True when the picker was shown.
    virtual bool switchAccount(const QVariantMap &options) = 0;
};

/// Collects the settings of one unified VIP dialog; build() uses them up.
class IVipDialogBuilder
{
public:
    virtual ~IVipDialogBuilder() = default;

    virtual void setModal(bool modal) = 0;
    virtual void setParentWidget(QWidget *parent) = 0;
    virtual void setTembroPay(bool tembroPay) = 0;
    virtual void setQueryString(const QString &query) = 0;
    virtual void addQueryItem(const QString &key, const QString &value) = 0;
    /// The hidden dialog, which deletes itself when closed; null when there is no query to pay for.
    virtual QWidget *build() = 0;
    virtual void show(QWidget *dialog) = 0;
};

class IAccountService
{
public:
    virtual ~IAccountService() = default;

    virtual IAccountSwitcher *accountSwitcher() = 0;
    virtual IVipDialogBuilder *vipDialogBuilder() = 0;
};

} // namespace pelacct
