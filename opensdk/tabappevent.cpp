/*
 * Builds a telemetry event from up to two optional pairs; omitted ones fall under the empty key,
 * which is removed before posting.
 */
#include "opensdk/tabappevent.h"

#include "tuzlite/telemetry/kdcinfoc.h"

namespace opensdk {

void postTabAppEvent(const QString &suffix, const QString &appId, const QString &key1, const QString &value1,
                     const QString &key2, const QString &value2)
{
    TelemetryFields fields{{key1, value1}, {key2, value2}};
    fields.remove(QString());
    fields.insert("appid", appId);
    KDcInfoC::instance()->postGeneralEvent("vas_tabapp_" + suffix, fields);
}

} // namespace opensdk
