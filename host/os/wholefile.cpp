#include "os/wholefile.h"

#include "os/filelock.h"
#include "os/regularfile.h"

#include <QSaveFile>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

/// Writes all of it, or says how much got there before the disk refused the rest.
qint64 writeAll(int descriptor, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t part = ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (part > 0)
            written += part;
        else if (part == 0 || errno != EINTR)
            break;
    }
    return written;
}

} // namespace

bool writeWholeFile(const QString &path, const QByteArray &content, QFileDevice::Permissions added, QString *error)
{
    QSaveFile file(path);
    if (!openWholeFile(file, error))
        return false;
    if (added && !file.setPermissions(file.permissions() | added)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    writeToWholeFile(file, content); // whose failure the commit then gives, with its reason
    return commitWholeFile(file, error);
}

bool openWholeFile(QSaveFile &file, QString *error)
{
    if (!mayReplaceFile(file.fileName())) {
        if (error)
            *error = "not a regular file";
        return false;
    }
    if (file.open(QIODevice::WriteOnly))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool writeToWholeFile(QSaveFile &file, const QByteArray &bytes)
{
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 part = file.write(bytes.constData() + written, bytes.size() - written);
        if (part <= 0) {
            // A failed write keeps QSaveFile from committing; this one, without an error, would not.
            if (file.error() == QFileDevice::NoError)
                file.cancelWriting();
            return false;
        }
        written += part;
    }
    return true;
}

bool commitWholeFile(QSaveFile &file, QString *error)
{
    // commit() flushes too, but then renames the file over the old one even when that flush failed. A flush that the
    // disk cuts short gives no reason either, and a second one, of the rest, the disk's. And a write that failed
    // before is remembered, but its reason is gone once commit() has closed the file.
    if (file.isOpen() && (file.error() != QFileDevice::NoError || (!file.flush() && !file.flush()))) {
        if (error)
            *error = file.errorString(); // before the cancel below puts its own in its place
        file.cancelWriting();
        file.commit(); // which now removes the temporary file, rather than leave it taking up room
        return false;
    }
    const bool committed = file.commit();
    if (!committed && error)
        *error = file.errorString();
    return committed;
}

RecordFile::RecordFile(const QString &path)
    : m_path(path)
    , m_encodedPath(QFile::encodeName(path))
{
}

RecordFile::~RecordFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool RecordFile::isCurrent() const
{
    struct stat named = {};
    struct stat open = {};
    return ::stat(m_encodedPath.constData(), &named) == 0 && ::fstat(m_descriptor, &open) == 0
           && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

bool RecordFile::append(const QByteArray &record)
{
    if (m_descriptor >= 0 && !isCurrent()) {
        ::close(m_descriptor);
        m_descriptor = -1;
    }
    if (m_descriptor < 0)
        m_descriptor = openRegularDescriptor(m_path, O_WRONLY | O_APPEND | O_CREAT);
    if (m_descriptor < 0)
        return false;

    // Writers take turns, so nothing can follow a record that is cut short, and cutting it off restores the file. A
    // holder that does not let go costs one wait: until the file is free again, its records are dropped at once.
    bool busy = false;
    if (!lockWithin(m_descriptor, m_waitedInVain ? 0 : FileLock::WaitLimitMs, &busy)) {
        if (busy && !std::exchange(m_waitedInVain, true)) {
            qWarning("quorvane: %s; records are dropped while it is", qUtf8Printable(heldElsewhereText(m_path)));
        }
        return false;
    }
    m_waitedInVain = false;
    struct stat before = {};
    bool whole = false;
    if (::fstat(m_descriptor, &before) == 0) {
        const qint64 written = writeAll(m_descriptor, record);
        whole = written == record.size();
        if (written > 0 && !whole) {
            [[maybe_unused]] const int cutOff = ::ftruncate(m_descriptor, before.st_size);
        }
    }
    ::flock(m_descriptor, LOCK_UN);
    return whole;
}

} // namespace os
