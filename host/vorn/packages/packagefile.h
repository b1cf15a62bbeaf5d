#pragma once

#include "vorn/vorn_global.h"

#include <QString>

/// The files of a package stay inside its folder once links are resolved, so that a package cannot lead the program
/// to read or load anything else. A link inside the package, and a package folder that is itself a link, are fine.
namespace vorn::packagefile {

/// The absolute path that \a path names in the package \a folder: relative to the folder, where a leading "/" stands
/// for its root, unless the path already lies in the folder. Empty when it leads out of the folder, by ".." or through
/// a link. A path that does not exist yet is judged by the part of it that does.
VORN_EXPORT QString pathInside(const QString &folder, const QString &path);

/// Whether \a resolvedPath, a path without links such as the one of an opened file, lies inside \a folder.
VORN_EXPORT bool contains(const QString &folder, const QString &resolvedPath);

} // namespace vorn::packagefile
