#pragma once

#include "quorvane_global.h"
#include "tuzlite/account/accounttypes.h"

#include <QIcon>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class QWidget;
struct KBramoIpcLoginCache;

// The account layer: one face over the host's two account back ends, the account SDK and the cloud-service proxy.
// Nothing is cached, and a missing back end never fails a call: checks are false, records are empty, and queries
// return pelacct::StatusUnavailable. GUI thread only.

// --- The user: layer/accountinfo.cpp

QUORVANE_AUTOTEST_EXPORT AccountUserInfo fillAccountUserInfo();
/// The name as the title bar shows it: shortened, and on request followed by the login mode in brackets.
QUORVANE_AUTOTEST_EXPORT QString userDisplayName(bool withLoginMode);
QUORVANE_AUTOTEST_EXPORT QString getAccountSessionId();
QUORVANE_AUTOTEST_EXPORT bool isAccountLoggedIn();
QUORVANE_AUTOTEST_EXPORT bool isAccountSwitching();
/// Leaves the cache as it is unless the cloud service is signed in.
QUORVANE_AUTOTEST_EXPORT void getCloudUserLoginInfo(KBramoIpcLoginCache &cache);

// --- Signing in and out (layer/accountlogin.cpp); the outcome arrives through the connect operations

QUORVANE_AUTOTEST_EXPORT void accountLogin(const QString &qrcode, const QString &from, const QVariantMap &params,
                                           bool showModal);
/// Whether nobody is signed in afterwards: false when the back end could not store the sign-out, as on a full disk.
QUORVANE_AUTOTEST_EXPORT bool accountLogout(const QString &qrcode, const QString &from);
/// How the user last signed in: 1 to 9, or 0 when unknown.
QUORVANE_AUTOTEST_EXPORT int currentLoginMode();
QUORVANE_AUTOTEST_EXPORT QString loginModeName(int mode);

// --- Memberships: layer/accountvip.cpp

enum VipType : int { VeltoVipType = 0, TembroVipType = 1, SuperVipType = 2 };

QUORVANE_AUTOTEST_EXPORT bool isVeltoVip();
QUORVANE_AUTOTEST_EXPORT bool isTembroVip();
QUORVANE_AUTOTEST_EXPORT bool isSuperVip();
QUORVANE_AUTOTEST_EXPORT bool isAnyVip();
QUORVANE_AUTOTEST_EXPORT bool isVipOfType(int type);
/// The expiry of the user's highest membership, passed or not; invalid without one.
QUORVANE_AUTOTEST_EXPORT QDateTime vipExpiryOfType(int type);
QUORVANE_AUTOTEST_EXPORT bool isVipExpiringSoon();
QUORVANE_AUTOTEST_EXPORT QVector<int> getUserMemberIds();
QUORVANE_AUTOTEST_EXPORT bool hasPrivilegeIdTmx(int id);
QUORVANE_AUTOTEST_EXPORT QIcon vipMemberIcon(int type, bool active);

// --- Passed on to the account SDK (layer/accountvip.cpp); the queries return a pelacct::Status

QUORVANE_AUTOTEST_EXPORT int queryMerchandises(MerchandiseResult &result);
QUORVANE_AUTOTEST_EXPORT int queryPrivileges(const QStringList &ids, pelacct::PrivilegeMap &privileges, bool refresh);
QUORVANE_AUTOTEST_EXPORT int queryPrivilegesAsync(const QStringList &ids, QObject *receiver,
                                                  pelacct::PrivilegeCallback callback);
QUORVANE_AUTOTEST_EXPORT int forwardPrivilegeRequest(const QString &id, qint64 amount, const QString &reason);
QUORVANE_AUTOTEST_EXPORT qint64 passThroughValue();
/// Lets the user switch to another account.
QUORVANE_AUTOTEST_EXPORT bool callAccountServiceWithSource();

// --- Changes (layer/accountsignals.cpp); the slot is given as SLOT() makes it, or as a bare signature

QUORVANE_AUTOTEST_EXPORT bool connectLoggedIn(const QObject *receiver, const char *slot);
QUORVANE_AUTOTEST_EXPORT bool connectLoggedOut(const QObject *receiver, const char *slot);
QUORVANE_AUTOTEST_EXPORT bool connectLoginCancel(const QObject *receiver, const char *slot);
QUORVANE_AUTOTEST_EXPORT bool connectSwitching(const QObject *receiver, const char *slot);
QUORVANE_AUTOTEST_EXPORT bool connectUpgradWndEnject(const QObject *receiver, const char *slot);
QUORVANE_AUTOTEST_EXPORT bool connectUserInfoChanged(const QObject *receiver, const char *slot);
QUORVANE_AUTOTEST_EXPORT bool connectUserStatusChanged(const QObject *receiver, const char *slot);
QUORVANE_AUTOTEST_EXPORT bool connectPrivilegeInfoChanged(const QObject *receiver, const char *slot);
QUORVANE_AUTOTEST_EXPORT bool connectPrivilegeStatusChanged(const QObject *receiver, const char *slot);

// --- Paying: layer/accountpay.cpp

/// The items of the pay query, to be joined with "&". The first is the bare pay source, unless there is a "billno".
QUORVANE_AUTOTEST_EXPORT QStringList buildPayQuery(const QVariantMap &params, const QString &appTag,
                                                   const QString &component);
/// Opens the best pay dialog that the host offers. The parent may be null.
QUORVANE_AUTOTEST_EXPORT void openPayDialog(const QString &appTag, const QString &component, const QVariantMap &params,
                                            QWidget *parent);

// --- The membership web services: layer/accountweb.cpp

/// Opens a web address, signed in when it belongs to a configured service.
QUORVANE_AUTOTEST_EXPORT void openVipAutoLoginUrl(QObject *receiver, const QString &url);
/// Opens the address, or the membership's own privilege page when it is empty.
QUORVANE_AUTOTEST_EXPORT void openPrivilegePage(const QString &url);
/// False when nothing was sent. Otherwise see KAccountWraper for how the receiver hears the answer.
QUORVANE_AUTOTEST_EXPORT bool requestPartnerUsable(const QString &partnerName, QObject *receiver,
                                                   const QString &handler);
