#pragma once

#include <QString>

/// The absolute path of a file that a package's metadata names. A leading "/" stands for the package's root.
QString packageFilePath(const QString &packageFolder, const QString &path);
