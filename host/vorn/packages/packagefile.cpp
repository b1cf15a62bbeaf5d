/*
 * Decides whether a path stays inside a folder, first by its cleaned text and then by where links
 * lead. pathInside() takes a path as written and returns it absolute but with its links
 * unresolved; contains() takes one that is already resolved.
 */
#include "vorn/packages/packagefile.h"

#include <QDir>
#include <QFileInfo>

namespace vorn::packagefile {

namespace {

bool isBelow(const QString &root, const QString &path)
{
    // The slash keeps /apps/a2 from passing as part of /apps/a; the root is not below itself.
    return !root.isEmpty() && path.startsWith(root + '/');
}

} // namespace

QString pathInside(const QString &folder, const QString &path)
{
    if (folder.isEmpty() || path.isEmpty() || path.contains(QChar::Null))
        return {};
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString cleaned = QDir::cleanPath(path);
    // An absolute path from elsewhere is read from the folder's root: for /apps/a, "/x.js" means
    // /apps/a/x.js.
    const QString absolute = QDir::isAbsolutePath(cleaned) && isBelow(root, cleaned)
                                 ? cleaned
                                 : QDir::cleanPath(root + '/' + (path.startsWith('/') ? path.mid(1) : path));
    if (!isBelow(root, absolute))
        return {};

    // The nearest part that exists tells where the rest would be.
    QString existing = absolute;
    // A dangling link stops the climb too. Its canonical path is empty, so it is refused below
    // instead of being skipped as a part that does not exist yet.
    while (existing != root && !QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink())
        existing = QFileInfo(existing).path();
    if (existing == root)
        return absolute;
    return isBelow(QFileInfo(root).canonicalFilePath(), QFileInfo(existing).canonicalFilePath()) ? absolute : QString();
}

bool contains(const QString &folder, const QString &resolvedPath)
{
    return !folder.isEmpty() && isBelow(QFileInfo(folder).canonicalFilePath(), resolvedPath);
}

} // namespace vorn::packagefile
