#pragma once

#include "os/os_global.h"

#include <QFileDevice>

class QSaveFile;

namespace os {

/// Writes a file in one piece: either the new content stands under the name, or the old file is left as it was. Fails
/// on a full disk, which QSaveFile::commit() alone does not notice when the last bytes still sat in its buffer, and
/// refuses a name under which something other than a regular file stands, as openWholeFile() does. \a error, when
/// given, receives the reason of a failure.
OS_EXPORT bool writeWholeFile(const QString &path, const QByteArray &content, QFileDevice::Permissions added = {},
                              QString *error = nullptr);

/// Opens \a file, named but not yet open, for writing, unless what stands under its name is other than a regular file
/// (see mayReplaceFile()); \a error, when given, receives the reason of a failure. For writers that stream into the
/// file, with writeToWholeFile(), and then commitWholeFile().
OS_EXPORT bool openWholeFile(QSaveFile &file, QString *error = nullptr);

/// Writes all of \a bytes to an open QSaveFile, or fails. QFile takes a write that the disk cuts short for a success
/// of fewer bytes and gives no reason: the rest is written again, so that the disk says why it refuses it. After a
/// failure commitWholeFile() fails too, with that reason.
OS_EXPORT bool writeToWholeFile(QSaveFile &file, const QByteArray &bytes);

/// Commits what was written to an open QSaveFile, after checking that all of it reached the disk; otherwise discards
/// it and keeps the old file, and \a error, when given, receives the reason. For writers that stream into the file.
OS_EXPORT bool commitWholeFile(QSaveFile &file, QString *error = nullptr);

/// A file that records, such as the lines of a log, are appended to, kept open between them. Several processes may
/// write it; each record goes in whole, or not at all when the disk cannot take it all, so that a reader never meets a
/// cut record. When another process has moved the file away or removed it, as a rotation does, the next record goes
/// to a new file under the path. Anything but a regular file under the path is refused, as openRegularFileToWrite()
/// refuses it, and tried again at the next record. A record waits for another writer no longer than a FileLock does,
/// and after one such wait in vain the next ones do not wait until the file is free again. Not for several threads at
/// once.
class OS_EXPORT RecordFile
{
public:
    explicit RecordFile(const QString &path);
    ~RecordFile();
    Q_DISABLE_COPY_MOVE(RecordFile)

    bool append(const QByteArray &record);

private:
    /// Whether the open file is still the one that the path names.
    bool isCurrent() const;

    const QString m_path;
    const QByteArray m_encodedPath;
    int m_descriptor = -1;
    bool m_waitedInVain = false;
};

} // namespace os
