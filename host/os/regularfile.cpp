#include "os/regularfile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

bool openRegularFile(QFile &file, QString *openedPath)
{
    const QString path = file.fileName();
    if (path.startsWith(':'))
        return !openedPath && file.open(QIODevice::ReadOnly);
    if (path.isEmpty() || path.contains(QChar::Null))
        return false;

    // Without O_NONBLOCK, opening a pipe waits for a writer. Reads of the regular file that it turns out to be then
    // block as usual again.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return false;
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || ::fcntl(descriptor, F_SETFL, 0) != 0
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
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

} // namespace os
