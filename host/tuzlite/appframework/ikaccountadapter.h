#pragma once

#include "tuzlite/account/accounttypes.h"
#include "tuzlite/tuzlite_global.h"

#include <QVariantMap>
#include <QVector>

class QWidget;

namespace AppFrameWork {

/// The user's account as an app sees it. IKAppAdapter::getAccount() hands it out; it lives as long as the app and
/// is used on the GUI thread. App libraries rely on the order of the operations.
///
/// A member to connect is given as SLOT() makes it, or as a bare signature.
class TUZLITE_EXPORT IKAccountAdapter
{
public:
    virtual ~IKAccountAdapter() = default;

    virtual AccountUserInfo getUserInfo() = 0;
    virtual QString sessionId() = 0;
    /// Starts a sign-in; "bizSrc", or else "pos", tells where it came from. The outcome arrives as a signal.
    virtual bool login(const QVariantMap &params) = 0;
    virtual bool logout(const QVariantMap &params = {}) = 0;

    virtual bool isVeltoVip() = 0;
    virtual bool isTembroVip() = 0;
    virtual bool isSuperVip() = 0;
    virtual bool isAnyVip() = 0;
    virtual QVector<int> getMemberIds() = 0;
    virtual bool isLogin() = 0;
    virtual QString reservedText() = 0;
    virtual QString getBizSrc(const QString &position) = 0;

    /// Opens the pay dialog over the parent, or over the app's window. With paramsOnly the package's pay
    /// configuration is not used as a default.
    virtual bool upgradeVip(const QVariantMap &params, QWidget *parent = nullptr, bool paramsOnly = false) = 0;

    virtual bool connectUserStatusChanged(QObject *receiver, const QString &member) = 0;
    virtual bool connectUserInfoChanged(QObject *receiver, const QString &member) = 0;
    virtual bool connectReserved(QObject *receiver, const QString &member) = 0;

    /// Asks whether a partner's service may be used. The receiver's method handler(int code, QString body) gets
    /// the answer, unless this returns false.
    virtual bool requestPartnerUsable(const QString &partnerName, const QString &reserved1, const QString &reserved2,
                                      QObject *receiver, const QString &handler) = 0;
    virtual qint64 passThroughValue() = 0;
    /// Lets the user switch to another account.
    virtual bool callAccountServiceWithSource() = 0;

    virtual bool connectLoggedOut(QObject *receiver, const QString &member) = 0;
    virtual bool connectLoginCancel(QObject *receiver, const QString &member) = 0;
    virtual bool connectLoggedIn(QObject *receiver, const QString &member) = 0;
    virtual bool connectSwitching(QObject *receiver, const QString &member) = 0;

    // These four return a pelacct::Status.
    virtual int queryPrivileges(const QStringList &ids, pelacct::PrivilegeMap &privileges) = 0;
    virtual int queryPrivilegesAsync(const QStringList &ids, QObject *receiver,
                                     pelacct::PrivilegeCallback callback) = 0;
    virtual int forwardPrivilegeRequest(const QString &id, qint64 amount, const QString &reason) = 0;
    virtual int queryMerchandises(MerchandiseResult &result) = 0;

    virtual bool connectPrivilegeInfoChanged(QObject *receiver, const char *member) = 0;
    virtual bool reservedSwitch() = 0;
    virtual bool connectPrivilegeStatusChanged(QObject *receiver, const char *member) = 0;

    /// The parameters, completed with the package's pay source and pay configuration.
    virtual QVariantMap payParams(const QVariantMap &params, bool paramsOnly) = 0;
    virtual QString csource(const QVariantMap &params) = 0;
    virtual QString payconfig(const QVariantMap &params, bool paramsOnly) = 0;
};

} // namespace AppFrameWork
