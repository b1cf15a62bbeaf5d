#pragma once

#include "os/os_global.h"

#include <QString>

namespace os {

/// The absolute path of the library or program that holds \a address; empty when none does.
OS_EXPORT QString modulePath(const void *address);

/// The address of a symbol that the program, or a library it was linked with, exports; null when there is none.
OS_EXPORT void *programSymbol(const char *name);

/// The address of a symbol that the library \a path exports, if that library is loaded already; otherwise null.
OS_EXPORT void *loadedModuleSymbol(const QString &path, const char *name);

} // namespace os
