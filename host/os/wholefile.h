#pragma once

#include "os/os_global.h"

#include <QFileDevice>

class QSaveFile;

namespace os {

/// Writes a file in one piece: either the new content stands under the name, or the old file is left as it was. Fails
/// on a full disk, which QSaveFile::commit() alone does not notice when the last bytes still sat in its buffer.
OS_EXPORT bool writeWholeFile(const QString &path, const QByteArray &content, QFileDevice::Permissions added = {});

/// Commits what was written to an open QSaveFile, after checking that all of it reached the disk; otherwise discards
/// it and keeps the old file. For writers that stream into the file.
OS_EXPORT bool commitWholeFile(QSaveFile &file);

/// Appends a record, such as a line of a log, to a file that several threads and processes write: all of it, or
/// nothing when the disk cannot take it all, so that a reader never meets a cut record.
OS_EXPORT bool appendWholeRecord(const QString &path, const QByteArray &record);

} // namespace os
