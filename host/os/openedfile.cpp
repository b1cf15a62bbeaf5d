/*
 * Opens first and checks afterwards, on the descriptor itself, so that the file tested is the file
 * read even if the name changes meanwhile.
 */
#include "os/openedfile.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

std::unique_ptr<QFile> openRegularFile(const QString &path, QString *openedPath)
{
    if (path.isEmpty() || path.contains(QChar::Null))
        return nullptr;
    // Without O_NONBLOCK the open itself would wait for a writer of a pipe.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat status = {};
    auto file = std::make_unique<QFile>();
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0
        || !file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    // The kernel's link for the descriptor names the file actually opened. If it yields nothing,
    // the QFile closes the descriptor as it goes.
    if (openedPath) {
        *openedPath = QFileInfo(QString("/proc/self/fd/%1").arg(fd)).symLinkTarget();
        if (openedPath->isEmpty())
            return nullptr;
    }
    return file;
}

} // namespace os
