#pragma once

#include "os/os_global.h"

#include <QString>

#define OS_FILE_VERSION_SECTION ".file_version"

/// Gives the library or program being built a version, "a.b.c.d", that can be read without loading it.
#define OS_EMBED_FILE_VERSION(version)                                                                                 \
    __attribute__((used, section(OS_FILE_VERSION_SECTION))) static const char embeddedFileVersion[] = version

namespace os {

/// The version embedded in the file; empty when the file is missing, is no library or has none.
OS_EXPORT QString fileVersion(const QString &path);

} // namespace os
