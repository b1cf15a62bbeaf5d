/*
 * Creates a folder or takes over an existing one, then checks its kind, owner and permissions.
 */
#include "os/privatefolder.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace os {

uint userId()
{
    return ::geteuid();
}

bool ensurePrivateFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    ::mkdir(name.constData(), S_IRWXU);

    struct stat status;
    // lstat() does not follow a link, so a link to a folder fails S_ISDIR.
    if (::lstat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != userId())
        return false;
    return (status.st_mode & ACCESSPERMS) == S_IRWXU || ::chmod(name.constData(), S_IRWXU) == 0;
}

} // namespace os
