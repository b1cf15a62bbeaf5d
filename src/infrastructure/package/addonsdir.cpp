/*
 * Composes the paths of the add-on folders. addonsSubPath() gives the part below a root, and
 * addonsDir() puts the root before it without adding a separator, and creates the folder on
 * request.
 */
#include "infrastructure/package/addonsdir.h"

#include "vorn/config/product.h"
#include "vorn/dirs.h"

#include <QCoreApplication>
#include <QDir>

QString addonsSubPath(AddonsKind kind, const QString &name)
{
    const QString versionList = "/addons/list/win-x64/" + vorn::info::version();
    switch (kind) {
    case AddonsKind::AppList:
        // For the version V and the name "notes" this gives "/addons/list/win-x64/V/notes".
        return versionList + '/' + (name.isEmpty() ? QCoreApplication::applicationName() : name);
    case AddonsKind::VersionList:
        return versionList;
    case AddonsKind::Pool:
        return vorn::dirs::AddonPoolSubPath;
    case AddonsKind::Data:
        return vorn::dirs::AddonDataSubPath;
    case AddonsKind::Bundled:
        return "/addons";
    case AddonsKind::FrameworkList:
        return versionList + "/rariduvizev";
    case AddonsKind::VersionListV2:
        return "/addons/listV2/win-x64/" + vorn::info::version();
    }
    // Reached only by a number cast to the enum that has no enumerator, such as 5; addonsDir()
    // then returns an empty path and creates nothing.
    return {};
}

QString addonsDir(AddonsKind kind, bool create, const QString &name)
{
    const QString subPath = addonsSubPath(kind, name);
    if (subPath.isEmpty())
        return {};
    const QString path = (kind == AddonsKind::Bundled ? vorn::dirs::frameworks() : vorn::dirs::productHome()) + subPath;
    if (create)
        QDir().mkpath(path);
    return path;
}
