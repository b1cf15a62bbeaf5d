#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>

#include <functional>

class QObject;

namespace pelacct {

/// The signed-in user; every field is empty while nobody is.
struct AccountUserInfo
{
    QString companyId;
    QString userName;
    QString userId;     ///< decimal
    QString avatarPath; ///< a local image file

    bool isCompanyAccount() const { return !companyId.isEmpty() && companyId != QLatin1String("0"); }
};

/// The secrets of a sign-in. They must never reach a log, telemetry, a command line or the home folder.
struct AccountLoginInfo
{
    QString sessionId;       ///< the cookie "velto_sid"
    QString secureSessionId; ///< the cookie "velto_sids"
};

struct AccountMemberInfo
{
    QMap<int, QDateTime> members; ///< member id to its expiry
};

/// Something the user has bought.
struct MerchandiseInfo
{
    QString type; ///< "20", "40", "vip_pro" or "vip_pro_plus" for the memberships
    QString skuKey;
    QString name;
    QDateTime effectTime;
    QDateTime expireTime; ///< invalid when it never runs out
};

struct MerchandiseResult
{
    QDateTime serverTime;
    QMap<QString, MerchandiseInfo> merchandises;
};

struct _PrivilegeInfo
{
    qint64 value = 0; ///< the amount granted
    qint64 consumed = 0;
    bool cacheAvailable = false;
    QDateTime expireTime;
};

using PrivilegeMap = QMap<QString, _PrivilegeInfo>;
using PrivilegeCallback = std::function<void(QObject *receiver, const PrivilegeMap &privileges)>;

/// What the operations of the privilege service return.
enum Status : int {
    StatusOk = 0,
    StatusRefused = 1,         ///< not enough of the privilege is left, or the change could not be stored
    StatusUnavailable = 65535, ///< no account, or no privilege service
};

enum class AccountEventType { LoginCancelled = 1, LoginShown = 2 };

} // namespace pelacct

using pelacct::AccountMemberInfo;
using pelacct::AccountUserInfo;
using pelacct::MerchandiseInfo;
using pelacct::MerchandiseResult;

Q_DECLARE_METATYPE(pelacct::AccountEventType)
