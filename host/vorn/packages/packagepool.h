#pragma once

#include "vorn/vorn_global.h"

#include <QMap>
#include <QString>

/// The installed packages: one folder each, named "<id>" or "<id>_<a.b.c.d>". The highest version of an id wins.
namespace vorn::packagepool {

/// Whether \a id may name a package, and with that a folder, a socket and a settings group.
VORN_EXPORT bool isValidId(const QString &id);

/// Lets a package outside the pool answer for its id in this process, in place of any installed one, for good: only
/// a process that runs that app alone, and ends with it, may pin it.
VORN_EXPORT void pin(const QString &id, const QString &folder);

/// The package's folder; empty when it is not installed. Reads no file.
VORN_EXPORT QString find(const QString &id);
/// The folder of every package, by id. Reads no file.
VORN_EXPORT QMap<QString, QString> all();

/// The version in the name of a package folder; empty when it has none.
VORN_EXPORT QString versionOf(const QString &packageFolder);

} // namespace vorn::packagepool
