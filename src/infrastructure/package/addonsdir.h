#pragma once

#include "quorvane_global.h"

#include <QString>

/// The folders of the suite's add-on tree.
enum class AddonsKind {
    AppList = 0,
    VersionList = 1,
    Pool = 2,
    Data = 3,
    Bundled = 4,
    FrameworkList = 8,
    VersionListV2 = 9,
};

/// The folder's absolute path; empty for an unknown kind. \a name, by default the application's, is that of an AppList.
QUORVANE_AUTOTEST_EXPORT QString addonsDir(AddonsKind kind, bool create, const QString &name = {});
/// The same below its root: the product's home, or the installed libraries for the Bundled kind.
QString addonsSubPath(AddonsKind kind, const QString &name = {});
