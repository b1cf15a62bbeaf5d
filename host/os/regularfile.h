#pragma once

#include "os/os_global.h"

class QFile;

namespace os {

/// Opens \a file, named but not yet open, for reading, when it is a regular file or a link to one. Anything else under
/// the name is refused without waiting: a pipe would block the caller until somebody wrote to it, and a device may
/// never end. The check and the open are one step, so the file cannot be swapped in between. Qt resources are opened
/// as they are. False, with the file closed, when it is missing, unreadable or refused.
OS_EXPORT bool openRegularFile(QFile &file);

} // namespace os
