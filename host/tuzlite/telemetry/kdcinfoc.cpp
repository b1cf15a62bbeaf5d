#include "tuzlite/telemetry/kdcinfoc.h"

#include "tuzlite/telemetry/rotatingfile.h"
#include "vorn/config/cmvx.h"
#include "vorn/config/deployment.h"
#include "vorn/config/product.h"
#include "vorn/dirs.h"
#include "vorn/logtext.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QUuid>

static QString derivedId(const QString &from)
{
    return QUuid::createUuidV5(QUuid(), "quorvane/" + from).toString(QUuid::Id128);
}

KDcInfoC *KDcInfoC::instance()
{
    static KDcInfoC service;
    return &service;
}

void KDcInfoC::postGeneralEvent(const QString &name, const TelemetryFields &fields)
{
    QJsonObject values;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        values.insert(it.key(), it.value());
    const QJsonDocument line(QJsonObject{{"event", name}, {"fields", values}});
    // The JSON writer escapes only what JSON must: the other controls would reach whoever reads the file.
    const QString text = vorn::logText(QString::fromUtf8(line.toJson(QJsonDocument::Compact)));
    appendToRotatingFile(vorn::dirs::tandrelHome() + "/telemetry.jsonl", text.toUtf8());
}

QString KDcInfoCDetail::getUuid()
{
    return vorn::deployment::value("telemetryId").toString(derivedId(getGuid()));
}

QString KDcInfoCDetail::getGuid()
{
    return derivedId(getHdid() + vorn::dirs::tandrelHome());
}

QString KDcInfoCDetail::getHdid()
{
    static const QString id = derivedId(QSysInfo::machineUniqueId() + QSysInfo::machineHostName());
    return id;
}

QString KDcInfoCDetail::getMC()
{
    return vorn::deployment::value("channel").toString("00000.00000001");
}

QString KDcInfoCDetail::getVersion()
{
    return vorn::info::version();
}

bool KDcInfoCDetail::isFirebasePlatform()
{
    return vorn::cmvx::support("FirebasePlatform");
}
