#pragma once

#include "os/os_global.h"

class QFile;
class QString;

namespace os {

/// Opens \a file, named but not yet open, for reading, when it is a regular file or a link to one. Anything else under
/// the name is refused without waiting: a pipe would block the caller until somebody wrote to it, and a device may
/// never end. The check and the open are one step, so the file cannot be swapped in between. Qt resources are opened
/// as they are. False, with the file closed, when it is missing, unreadable or refused.
///
/// \a openedPath, when given, receives the path of what was opened, with every link resolved as it stood at the moment
/// of opening: a check of that path holds for every read through the file. A resource has no such path, and is refused
/// when one is asked for.
OS_EXPORT bool openRegularFile(QFile &file, QString *openedPath = nullptr);

} // namespace os
