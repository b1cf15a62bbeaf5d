#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QFile>
#include <QMap>
#include <QString>

#include <memory>

class QUrl;

/// The local files that the pages of one app may read. Registering it also gives the app a web storage of its own,
/// so do that before the app's first page is made. GUI thread only.
struct TUZLITE_EXPORT KWebPackage
{
    /// Serves the folders: `personallocal://app/addons/<plug-in name>/<file>`.
    static constexpr char LocalScheme[] = "personallocal";
    /// The default address of the "personallocal" domain.
    static constexpr char LocalBaseUrl[] = "personallocal://app";

    /// The folders of the package and of its dependencies, by plug-in name.
    QMap<QString, QString> folders;
    /// The folder of a developer's debug address, if that is a local file.
    QString debugFolder;

    /// Replaces what was registered for \a appId.
    static void registerApp(const QString &appId, const KWebPackage &package);
    static bool isRegistered(const QString &appId);
    /// Without folders when nothing was registered.
    static KWebPackage ofApp(const QString &appId);

    /// The file that a "file" or "personallocal" address names, with links resolved. Empty when there is no such
    /// file inside the folders.
    QString resolve(const QUrl &url) const;
    /// That file, opened once: what it reads is what was checked, however the folders change afterwards. Null when
    /// resolve() would give nothing; else \a path, when given, receives what resolve() gives.
    std::unique_ptr<QFile> open(const QUrl &url, QString *path = nullptr) const;
};
