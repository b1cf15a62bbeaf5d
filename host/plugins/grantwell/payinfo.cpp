#include "tuzlite/operations/kgrantwell.h"
#include "vorn/config/deployment.h"

/// The body of KGrantwell::getPayInfo(). The deployment's "privilegeOffers" give the pay configuration of a privilege,
/// under "id@position" for one place or under "id" for all others.
extern "C" Q_DECL_EXPORT bool GetPayInfo(const QString &position, const QString &privilegeId, KPrivilegePayInfo *info)
{
    const QJsonObject offers = vorn::deployment::value("privilegeOffers").toObject();
    const QString payConfig = offers.value(privilegeId + '@' + position).toString(offers.value(privilegeId).toString());
    if (payConfig.isEmpty())
        return false;
    *info = {position, privilegeId, payConfig};
    return true;
}
