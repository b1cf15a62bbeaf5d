#pragma once

#include <QString>

/// The absolute path of a file that a package's metadata names. A leading "/" stands for the package's root. Empty
/// when the path leads out of the package, by ".." or through a link.
QString packageFilePath(const QString &packageFolder, const QString &path);
