/*
 * Asks the running application's domain manager for an address; a missing application or manager
 * gives no value, which differs from an empty address.
 */
#include "opensdk/network/serviceurl.h"

#include "tuzlite/account/kdomainmgr.h"
#include "tuzlite/apps/kcoreapplication.h"

namespace opensdk {

std::optional<QString> serviceUrl(const QString &key)
{
    KCoreApplication *application = KCoreApplication::instance();
    const KDomainMgr *domains = application ? application->getDomainMgr() : nullptr;
    if (!domains)
        return std::nullopt;
    return domains->getDomainUrl(key);
}

} // namespace opensdk
