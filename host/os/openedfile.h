#pragma once

#include "os/os_global.h"

#include <QFile>
#include <QString>

#include <memory>

namespace os {

/// Opens a regular file for reading, without waiting on a pipe or a device of that name. Null for anything else.
/// \a openedPath, when given, receives the path of what was opened, with every link resolved as it stood at the
/// moment of opening: a check of that path holds for every read through the returned file.
OS_EXPORT std::unique_ptr<QFile> openRegularFile(const QString &path, QString *openedPath = nullptr);

} // namespace os
