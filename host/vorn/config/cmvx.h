#pragma once

#include "vorn/vorn_global.h"

#include <QString>

/// The commercial configuration: the "switches" of the deployment, named "group/name" or by a bare name.
namespace vorn::cmvx {

VORN_EXPORT bool support(const QString &name);
VORN_EXPORT bool boolValue(const QString &group, const QString &name);
VORN_EXPORT QString value(const QString &group, const QString &name);

/// Whether this is the tmx edition of the suite.
VORN_EXPORT bool isTmxVersion();

} // namespace vorn::cmvx
