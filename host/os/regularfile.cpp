#include "os/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

/// Each log line or event tries its file again, and a refusal would otherwise be said for each.
void reportRefusal(const QString &path)
{
    static QBasicMutex mutex;
    static QSet<QString> reported;
    const QMutexLocker locker(&mutex);
    if (!reported.contains(path)) {
        reported.insert(path);
        qWarning("quorvane: %s: not a regular file; it is left as it is", qUtf8Printable(path));
    }
}

/// What stands under the name, links followed, is something other than a regular file.
bool isIrregular(const QByteArray &path)
{
    struct stat status = {};
    return ::stat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

/// The descriptor of the regular file \a name, opened with \a flags; -1 when it cannot be opened or is something else.
/// It is opened without waiting, as a pipe would wait for its other end and a serial line for its carrier (a pipe
/// without a reader fails at once then), and blocks as usual once it is known to be a file.
int openIfRegular(const QByteArray &name, int flags, mode_t permissions = 0)
{
    const int descriptor = ::open(name.constData(), flags | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, permissions);
    const int statusFlags = descriptor < 0 ? -1 : ::fcntl(descriptor, F_GETFL);
    struct stat status = {};
    if (statusFlags != -1 && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)
        && ::fcntl(descriptor, F_SETFL, statusFlags & ~O_NONBLOCK) == 0) {
        return descriptor;
    }
    if (descriptor >= 0)
        ::close(descriptor);
    return -1;
}

int openFlags(QIODevice::OpenMode mode)
{
    int flags = mode & QIODevice::ReadOnly ? O_RDWR : O_WRONLY;
    if (!(mode & QIODevice::ExistingOnly))
        flags |= O_CREAT;
    if (mode & QIODevice::NewOnly)
        flags |= O_EXCL;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    // As QFile has it: writing alone starts afresh.
    if (mode & QIODevice::Truncate || !(mode & (QIODevice::ReadOnly | QIODevice::Append | QIODevice::NewOnly)))
        flags |= O_TRUNC;
    return flags;
}

} // namespace

bool openRegularFile(QFile &file, QString *openedPath)
{
    const QString path = file.fileName();
    if (path.startsWith(':'))
        return !openedPath && file.open(QIODevice::ReadOnly);
    if (path.isEmpty() || path.contains(QChar::Null))
        return false;

    const QByteArray name = QFile::encodeName(path);
    const int descriptor = openIfRegular(name, O_RDONLY);
    if (descriptor < 0) {
        // A reader that is refused goes on without the file, and the user would not learn why it is missing.
        if (isIrregular(name))
            reportRefusal(path);
        return false;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    if (openedPath) {
        *openedPath = QFileInfo(QString("/proc/self/fd/%1").arg(descriptor)).symLinkTarget();
        if (openedPath->isEmpty()) {
            file.close();
            return false;
        }
    }
    return true;
}

int openRegularDescriptor(const QString &path, int flags, unsigned permissions)
{
    if (path.isEmpty() || path.contains(QChar::Null))
        return -1;
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = openIfRegular(name, flags, mode_t(permissions));
    if (descriptor < 0 && isIrregular(name))
        reportRefusal(path);
    return descriptor;
}

bool openRegularFileToWrite(QFile &file, QIODevice::OpenMode mode)
{
    const int descriptor = openRegularDescriptor(file.fileName(), openFlags(mode));
    if (descriptor < 0)
        return false;
    if (!file.open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

bool mayReplaceFile(const QString &path)
{
    if (!isIrregular(QFile::encodeName(path)))
        return true;
    reportRefusal(path);
    return false;
}

} // namespace os
