#include "infrastructure/package/packagepath.h"

#include <QDir>

QString packageFilePath(const QString &packageFolder, const QString &path)
{
    return QDir(packageFolder).absoluteFilePath(path.startsWith('/') ? path.mid(1) : path);
}
