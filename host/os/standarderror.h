#pragma once

#include "os/os_global.h"

#include <QtGlobal>

namespace os {

/// Whether the process \a processId writes its standard error where this one does: to the same terminal, pipe or
/// file, so that a line from either reaches the same reader. False when that cannot be told, as for a process that has
/// ended or is another user's.
OS_EXPORT bool sharesStandardError(qint64 processId);

} // namespace os
