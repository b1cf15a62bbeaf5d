#include "os/wholefile.h"

#include <QSaveFile>

#include <cerrno>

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

bool writeWholeFile(const QString &path, const QByteArray &content, QFileDevice::Permissions added)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return false;
    if (added && !file.setPermissions(file.permissions() | added))
        return false;
    return commitWholeFile(file);
}

bool commitWholeFile(QSaveFile &file)
{
    // commit() flushes too, but then renames the file over the old one even when that flush failed.
    if (file.isOpen() && !file.flush()) {
        file.cancelWriting();
        file.commit(); // which now removes the temporary file, rather than leave it taking up room
        return false;
    }
    return file.commit();
}

bool appendWholeRecord(const QString &path, const QByteArray &record)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;

    // Writers take turns, so nothing can follow a record that is cut short, and cutting it off restores the file.
    struct stat before = {};
    bool whole = false;
    if (::flock(descriptor, LOCK_EX) == 0 && ::fstat(descriptor, &before) == 0) {
        const qint64 written = writeAll(descriptor, record);
        whole = written == record.size();
        if (written > 0 && !whole) {
            [[maybe_unused]] const int cutOff = ::ftruncate(descriptor, before.st_size);
        }
    }
    ::close(descriptor);
    return whole;
}

} // namespace os
