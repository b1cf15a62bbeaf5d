#pragma once

#include <QString>

namespace opensdk {

/// Posts the telemetry event "vas_tabapp_<suffix>" with the field "appid" and each pair whose key is not empty.
void postTabAppEvent(const QString &suffix, const QString &appId, const QString &key1 = {}, const QString &value1 = {},
                     const QString &key2 = {}, const QString &value2 = {});

} // namespace opensdk
