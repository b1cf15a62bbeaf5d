#pragma once

#include "os/os_global.h"

#include <QString>

namespace os {

/// The absolute path of the library or program that holds \a address; empty when none does.
OS_EXPORT QString modulePath(const void *address);

} // namespace os
