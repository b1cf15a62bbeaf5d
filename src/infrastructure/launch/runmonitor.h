#pragma once

#include "quorvane_global.h"

#include <QVariantMap>

/// Tells the telemetry how far a launch got, if this process is among those sampled. A \a result that begins with
/// "failed" marks a failure. The reports of one launch are tied together by entries that this keeps in \a params.
QUORVANE_AUTOTEST_EXPORT void reportRunMonitor(QVariantMap &params, const QString &appId, const QString &operation,
                                               const QString &result, const QString &source);

/// The sampling decision, which reportRunMonitor() takes once in a process.
QUORVANE_AUTOTEST_EXPORT bool needRunMonitorReport();
