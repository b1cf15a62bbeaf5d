#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QString>

/// The deployment's signing credentials, taken from the environment (vorn::secrets): QUORVANE_ACCESS_ID and
/// QUORVANE_SECRET_KEY, or a pair for one application and scene such as QUORVANE_OPENPLAT_PC_OFFICE_ACCESS_ID and
/// …_SECRET_KEY.
/// None is built in, so both answers are empty unless configured.
namespace velto::bramo {

TUZLITE_EXPORT QString rpcQueryVeltoAccessID(const QString &application, const QString &scene);
/// Empty unless \a accessId is the one that rpcQueryVeltoAccessID() gives.
TUZLITE_EXPORT QString rpcQueryVeltoSecretKey(const QString &application, const QString &scene,
                                              const QString &accessId);

} // namespace velto::bramo
