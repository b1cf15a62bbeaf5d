#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QStringList>

/// The apps that the signed-in user has pinned to the host's home page. Nobody who is signed out has any.
namespace QuickAccess {

/// The ids, oldest first.
TUZLITE_EXPORT QStringList pinnedApps();
/// Whether the app is pinned afterwards.
TUZLITE_EXPORT bool pin(const QString &appId);
TUZLITE_EXPORT void unpin(const QString &appId);

} // namespace QuickAccess
