#include "tuzlite/web/kwebpackage.h"

#include <QFileInfo>
#include <QHash>
#include <QUrl>

namespace {

QHash<QString, KWebPackage> &registry()
{
    static QHash<QString, KWebPackage> packages;
    return packages;
}

QString fileInside(const QString &path, const QStringList &folders)
{
    const QFileInfo info(path);
    if (path.contains(QChar::Null) || !info.isFile())
        return {};
    const QString file = info.canonicalFilePath();
    for (const QString &folder : folders) {
        const QString root = folder.isEmpty() ? QString() : QFileInfo(folder).canonicalFilePath();
        if (!root.isEmpty() && file.startsWith(root + '/'))
            return file;
    }
    return {};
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
    if (url.isLocalFile())
        return fileInside(url.toLocalFile(), folders.values() << debugFolder);
    if (url.scheme() != LocalScheme)
        return {};

    const QString path = url.path();
    const QString folder = folders.value(path.section('/', 2, 2));
    if (path.section('/', 1, 1) != "addons" || folder.isEmpty())
        return {};
    return fileInside(folder + '/' + path.section('/', 3), folders.values());
}
