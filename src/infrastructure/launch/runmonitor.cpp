#include "infrastructure/launch/runmonitor.h"

#include "tuzlite/telemetry/kdcinfoc.h"
#include "vorn/config/settings.h"

#include <QDateTime>
#include <QUuid>

bool needRunMonitorReport()
{
    return vorn::KPluginsSettings("kappmgr").value("isNeedReport").toBool() || KDcInfoCDetail::getUuid().endsWith('4');
}

void reportRunMonitor(QVariantMap &params, const QString &appId, const QString &operation, const QString &result,
                      const QString &source)
{
    static const bool sampled = needRunMonitorReport();
    const QString id = appId.isEmpty() ? params.value("app_id").toString() : appId;
    if (!sampled || operation.isEmpty() || result.isEmpty() || id.isEmpty())
        return;

    if (!params.contains("sessionid"))
        params.insert("sessionid", QUuid::createUuid().toString());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const TelemetryFields fields = {
        {"appid", id},
        {"sessionid", params.value("sessionid").toString()},
        {"lastoperation", params.value("lastoperation").toString()},
        {"operation", operation},
        {"result", result},
        {"timestamp", QString::number(now)},
        {"timeconsumption", QString::number(now - qMax<qint64>(0, params.value("timestamp", now).toLongLong()))},
        {"source", source},
        {"issuccess", result.startsWith("failed") ? "0" : "1"},
    };
    KDcInfoC::instance()->postGeneralEvent("vas_apprun_monitor", fields);

    params.insert("lastoperation", operation);
    params.insert("timestamp", now);
}
