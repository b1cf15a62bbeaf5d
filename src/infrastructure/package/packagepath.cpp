/*
 * Resolves names from a package's metadata against its folder; an icon name without a leading "/"
 * bypasses the path check and comes back unchanged.
 */
#include "infrastructure/package/packagepath.h"

#include "vorn/packages/packagefile.h"

QString packageFilePath(const QString &packageFolder, const QString &path)
{
    return vorn::packagefile::pathInside(packageFolder, path);
}

QString packageIconName(const QString &packageFolder, const QString &nameOrPath)
{
    return nameOrPath.startsWith('/') ? packageFilePath(packageFolder, nameOrPath) : nameOrPath;
}
