// Part of the account layer (accountlayer.h): memberships and privileges, and the queries passed on to the account SDK.

#include "account/accountlayer.h"
#include "account/layer/backends.h"
#include "account/layer/kaccountwraper.h"
#include "tuzlite/operations/kgrantwell.h"

namespace {

constexpr int ExpiringSoonDays = 7;

// The merchandise types of the memberships, highest first.
constexpr const char *SuperVipMerchandises[] = {"vip_pro_plus", "vip_pro", "40"};
constexpr const char *VeltoVipMerchandises[] = {"20"};
constexpr const char *AllVipMerchandises[] = {"vip_pro_plus", "vip_pro", "40", "20"};

pelacct::IPrivilegeService *privilegeService(const QString &clientId)
{
    pelacct::IAccount *account = backends::account(clientId);
    return account ? account->privilegeService() : nullptr;
}

MerchandiseResult ownMerchandises()
{
    MerchandiseResult result;
    if (pelacct::IPrivilegeService *service = privilegeService(backends::ClientId))
        service->queryMerchandises(result);
    return result;
}

template <size_t Count>
bool hasUnexpired(const char *const (&types)[Count])
{
    const MerchandiseResult result = ownMerchandises();
    return std::any_of(result.merchandises.begin(), result.merchandises.end(), [&](const MerchandiseInfo &merchandise) {
        return result.serverTime.msecsTo(merchandise.expireTime) >= 0
               && std::find(std::begin(types), std::end(types), merchandise.type) != std::end(types);
    });
}

/// Runs a query on the privilege service of the SDK's default account.
template <typename Query, typename... Arguments>
int passThrough(Query query, Arguments &&...arguments)
{
    pelacct::IPrivilegeService *service = privilegeService(QString());
    return service ? (service->*query)(std::forward<Arguments>(arguments)...) : int(pelacct::StatusUnavailable);
}

} // namespace

bool isVeltoVip()
{
    if (backends::isSdkSwitchOn())
        return hasUnexpired(VeltoVipMerchandises);
    const KCloudSvrProxy *cloud = backends::cloud();
    return cloud && cloud->isVip(KCloudSvrProxy::VeltoVip);
}

bool isTembroVip()
{
    if (backends::enabledSdk())
        return getUserMemberIds().contains(KAccountWraper::TembroMemberId);
    return KAccountWraper::instance()->hasTembroMembership();
}

bool isSuperVip()
{
    return hasUnexpired(SuperVipMerchandises);
}

bool isAnyVip()
{
    return hasUnexpired(AllVipMerchandises);
}

bool isVipOfType(int type)
{
    switch (type) {
    case VeltoVipType:
        return isVeltoVip();
    case TembroVipType:
        return isTembroVip();
    case SuperVipType:
        return isSuperVip();
    }
    return false;
}

QDateTime vipExpiryOfType(int type)
{
    if (type < VeltoVipType || type > SuperVipType)
        return {};
    const MerchandiseResult result = ownMerchandises();
    for (const char *key : AllVipMerchandises) {
        if (result.merchandises.contains(key))
            return result.merchandises[key].expireTime;
    }
    return {};
}

bool isVipExpiringSoon()
{
    const QDateTime expiry = vipExpiryOfType(VeltoVipType);
    return expiry.isValid() && QDate::currentDate().daysTo(expiry.toLocalTime().date()) <= ExpiringSoonDays;
}

QVector<int> getUserMemberIds()
{
    if (!backends::enabledSdk())
        return KAccountWraper::instance()->memberIds();
    const pelacct::IAccount *account = backends::account();
    return account ? account->memberInfo().members.keys().toVector() : QVector<int>();
}

bool hasPrivilegeIdTmx(int id)
{
    const KCloudSvrProxy *cloud = backends::cloud();
    return cloud && cloud->getPrivilegeIDListTMX().contains(id);
}

QIcon vipMemberIcon(int type, bool active)
{
    using KGrantwell::getCommonIcon;
    if (type == VeltoVipType) {
        static const QIcon icons[] = {
            getCommonIcon("member_fill_svip_l_16;member_fill_vip_l_16_click;member_fill_vip_l_16_hover"),
            getCommonIcon("member_fill_vip_active_l_16;member_fill_vip_active_l_16_click;"
                          "member_fill_vip_active_l_16_hover"),
        };
        return icons[active];
    }
    if (type == SuperVipType) {
        static const QIcon icons[] = {
            getCommonIcon("member_fill_svip_l_16;member_fill_svip_l_16_click;member_fill_svip_l_16_hover"),
            getCommonIcon("member_fill_svip_active_l_16;member_fill_svip_active_l_16_click;"
                          "member_fill_svip_active_l_16_hover"),
        };
        return icons[active];
    }
    return {};
}

int queryMerchandises(MerchandiseResult &result)
{
    return passThrough(&pelacct::IPrivilegeService::queryMerchandises, result);
}

int queryPrivileges(const QStringList &ids, pelacct::PrivilegeMap &privileges, bool refresh)
{
    return passThrough(&pelacct::IPrivilegeService::queryPrivileges, ids, privileges, refresh);
}

int queryPrivilegesAsync(const QStringList &ids, QObject *receiver, pelacct::PrivilegeCallback callback)
{
    return passThrough(&pelacct::IPrivilegeService::queryPrivilegesAsync, ids, receiver, std::move(callback));
}

int forwardPrivilegeRequest(const QString &id, qint64 amount, const QString &reason)
{
    return passThrough(&pelacct::IPrivilegeService::consumePrivilege, id, amount, reason);
}

qint64 passThroughValue()
{
    const pelacct::IAccount *account = backends::account(QString());
    return account ? account->passThroughValue() : 0;
}

bool callAccountServiceWithSource()
{
    pelacct::KAccountSdkProxy *sdk = backends::sdk();
    pelacct::IAccountService *service = sdk ? sdk->getAccountService() : nullptr;
    pelacct::IAccountSwitcher *switcher = service ? service->accountSwitcher() : nullptr;
    return switcher && switcher->switchAccount({{"source", backends::ClientId}});
}
