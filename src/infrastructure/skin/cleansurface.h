#pragma once

#include "quorvane_global.h"

#include <QIcon>
#include <QString>

class IKResourceLoader;
class QObject;

// An app that cannot switch skins is a clean surface inside the host: it stays light, and has theme classes and
// icons of its own.

/// "_Clean" on a clean surface, otherwise empty; to be appended to a theme class.
QUORVANE_AUTOTEST_EXPORT QString themeClassNameForSurface(const QObject *widget);
/// The provider's icon on a clean surface, if it has one; otherwise the host's.
QUORVANE_AUTOTEST_EXPORT QIcon loadThemedIcon(const QString &name, const QObject *widget);

/// The provider is not owned.
QUORVANE_AUTOTEST_EXPORT void setCleanIconProvider(IKResourceLoader *provider);
/// Does nothing unless \a provider is the one that is set.
QUORVANE_AUTOTEST_EXPORT void clearCleanIconProvider(IKResourceLoader *provider);
