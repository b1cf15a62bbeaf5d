#pragma once

#include "vorn/vorn_global.h"

#include <QStringList>

/// The deployment's signing credentials, which come in environment variables: QUORVANE_ACCESS_ID and
/// QUORVANE_SECRET_KEY, or a pair for one application and scene such as QUORVANE_OPENPLAT_PC_OFFICE_ACCESS_ID.
///
/// Every process inherits the environment, the web engine's renderers among them. So the credentials are moved out of
/// it into this process's memory, and only the processes of this program get them back.
namespace vorn::secrets {

/// Moves every credential that the environment holds now into this process's memory. Call it before any thread
/// starts, and again before the web engine starts; a call that finds none leaves the environment as it is.
VORN_EXPORT void takeFromEnvironment();

/// Whether the variable of that name was set, and its value.
VORN_EXPORT bool contains(const QByteArray &name);
VORN_EXPORT QString value(const QByteArray &name);

/// The environment of a process of this program, as "NAME=value": that of this process, with the credentials.
VORN_EXPORT QStringList childEnvironment();

} // namespace vorn::secrets
