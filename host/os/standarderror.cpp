#include "os/standarderror.h"

#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

namespace os {

bool sharesStandardError(qint64 processId)
{
    if (processId <= 0)
        return false;
    // The link names the other's stream; stat follows it to the terminal, pipe or file itself.
    const QByteArray theirs = QFile::encodeName(QString("/proc/%1/fd/%2").arg(processId).arg(STDERR_FILENO));
    struct stat other = {};
    struct stat own = {};
    return ::stat(theirs.constData(), &other) == 0 && ::fstat(STDERR_FILENO, &own) == 0 && other.st_dev == own.st_dev
           && other.st_ino == own.st_ino;
}

} // namespace os
