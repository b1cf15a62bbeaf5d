#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QMap>
#include <QString>

using TelemetryFields = QMap<QString, QString>;

/// The host's data collection. Events go to telemetry.jsonl in the home, one line each, and never leave the machine.
class TUZLITE_EXPORT KDcInfoC
{
public:
    /// Never null.
    static KDcInfoC *instance();

    void postGeneralEvent(const QString &name, const TelemetryFields &fields);

private:
    KDcInfoC() = default;
};

/// What the data collection knows about this installation.
class TUZLITE_EXPORT KDcInfoCDetail
{
public:
    /// The telemetry client id: the deployment's "telemetryId", else one derived from getGuid().
    static QString getUuid();
    /// Identifies this home on this machine.
    static QString getGuid();
    /// Identifies this machine, without giving its real id away.
    static QString getHdid();
    /// The distribution channel: the deployment's "channel".
    static QString getMC();
    static QString getVersion();
    static bool isFirebasePlatform();
};
