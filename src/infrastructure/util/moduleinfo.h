#pragma once

#include "quorvane_global.h"

#include <QDir>

/// The framework's own library, and its folder.
QString moduleFilePath();
QUORVANE_AUTOTEST_EXPORT QDir moduleDirPath();

/// The version in the name of the module's folder; empty when the name has none.
QString frameworkDirVersion();
/// The version embedded in the library.
QString frameworkFileVersion();
