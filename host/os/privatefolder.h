#pragma once

#include "os/os_global.h"

#include <QString>

namespace os {

OS_EXPORT uint userId();

/// Makes the folder, closed to other users. False when the name is taken by a link, a file or another user's folder.
OS_EXPORT bool ensurePrivateFolder(const QString &path);

} // namespace os
