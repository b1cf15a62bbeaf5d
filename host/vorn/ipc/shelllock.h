#pragma once

#include "vorn/vorn_global.h"

#include <QString>

/// The suite's main program holds a lock for as long as it runs.
namespace vorn::shell {

VORN_EXPORT QString lockPath();
VORN_EXPORT bool isRunning();

} // namespace vorn::shell
