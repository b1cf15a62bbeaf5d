#pragma once

#include "vorn/vorn_global.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace vorn {

/// A package's metadata and its run information as its files give them: the one reader of meta.json, of the variants
/// of it that the deployment's "metaFileSuffix" names, of the overlay of the user's language under mui/, and of
/// runinfo.json. A file that leads out of the package reads as missing, and a documented key of the wrong kind as
/// absent; each such file is named in problems, for the caller to report.
struct VORN_EXPORT PackageMeta
{
    /// The meta file that the package \a packagePath offers for \a appId: "<base>_<appId>.json", "<base>.json" or
    /// "meta.json", the first that is there, where the base is "meta", or "meta_" and the deployment's suffix. Empty
    /// for an empty path.
    static QString metaFilePath(const QString &packagePath, const QString &appId);
    /// Reads the metadata of \a appId in the package \a packagePath. Where the package has no meta file, it is the one
    /// in the add-on data folder, under the id less "myApp_".
    static PackageMeta read(const QString &packagePath, const QString &appId);
    /// "withnodll" of the package's runinfo.json: the package has no library. \a problems, when given, receives
    /// what is wrong with the file.
    static bool hasNoLibrary(const QString &packagePath, QStringList *problems = nullptr);
    /// The icon file that "appIcon" of \a object names in the package, by default mui/default/title.ico; empty when it
    /// leads out of the package.
    static QString iconPath(const QString &packagePath, const QJsonObject &object);

    QJsonObject object;   ///< the meta file merged with the overlay; empty when neither is there
    QStringList problems; ///< a line for each file that is malformed, leads out or holds a key of the wrong kind
    QString webUrlError;  ///< the line that names a "weburl" of the wrong kind; empty when it is of the right kind
};

} // namespace vorn
