#pragma once

#include "os/os_global.h"

#include <QString>

namespace os {

/// Why the library \a path cannot run in this program because it was built for another machine, as
/// "a library for AArch64 (64-bit); this program needs one for x86-64 (64-bit)". Empty when it was built for this
/// one, or is no ELF file at all: the loader's own words then say more. The loader calls a library of a foreign
/// machine missing, which it is not.
OS_EXPORT QString foreignMachineText(const QString &path);

} // namespace os
