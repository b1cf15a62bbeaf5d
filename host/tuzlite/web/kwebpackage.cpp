#include "tuzlite/web/kwebpackage.h"

#include "os/regularfile.h"
#include "vorn/packages/packagefile.h"

#include <QHash>
#include <QUrl>

namespace {

QHash<QString, KWebPackage> &registry()
{
    static QHash<QString, KWebPackage> packages;
    return packages;
}

/// The file at \a path, when what it opens lies inside one of the folders. Opened before it is judged, so that the
/// verdict holds for what is read through it.
std::unique_ptr<QFile> openInside(const QString &path, const QStringList &folders, QString *openedPath = nullptr)
{
    QString opened;
    auto file = std::make_unique<QFile>(path);
    const bool inside =
        os::openRegularFile(*file, &opened) && std::any_of(folders.begin(), folders.end(), [&](const QString &folder) {
            return vorn::packagefile::contains(folder, opened);
        });
    if (!inside)
        return nullptr;
    if (openedPath)
        *openedPath = opened;
    return file;
}

/// The path that the address names, before any check.
QString candidatePath(const KWebPackage &package, const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    const QString path = url.path();
    const QString folder = package.folders.value(path.section('/', 2, 2));
    if (url.scheme() != KWebPackage::LocalScheme || path.section('/', 1, 1) != "addons" || folder.isEmpty())
        return {};
    return folder + '/' + path.section('/', 3);
}

/// The folders in which that path may lie: a developer's own folder holds "file" pages alone.
QStringList candidateFolders(const KWebPackage &package, const QUrl &url)
{
    return url.isLocalFile() ? package.folders.values() << package.debugFolder : package.folders.values();
}

} // namespace

void KWebPackage::registerApp(const QString &appId, const KWebPackage &package)
{
    registry().insert(appId, package);
}

bool KWebPackage::isRegistered(const QString &appId)
{
    return registry().contains(appId);
}

KWebPackage KWebPackage::ofApp(const QString &appId)
{
    return registry().value(appId);
}

QString KWebPackage::resolve(const QUrl &url) const
{
    QString path;
    return open(url, &path) ? path : QString();
}

std::unique_ptr<QFile> KWebPackage::open(const QUrl &url, QString *path) const
{
    return openInside(candidatePath(*this, url), candidateFolders(*this, url), path);
}
