#pragma once

#include <QString>

/// The absolute path of a file that a package's metadata names. A leading "/" stands for the package's root. Empty
/// when the path leads out of the package, by ".." or through a link.
QString packageFilePath(const QString &packageFolder, const QString &path);

/// The icon that a key of a package's metadata names, such as "icon_about": with a leading "/", a file of the package
/// as packageFilePath() gives it; otherwise a name of the skin's icons, as it stands.
QString packageIconName(const QString &packageFolder, const QString &nameOrPath);
