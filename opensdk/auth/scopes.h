#pragma once

#include "opensdk/opensdk_global.h"

#include <QString>

/// The account scopes of the open platform. Keys and method names are case-sensitive; an unknown one gives an empty
/// text.
namespace opensdk {

/// The key of the scope that a script method needs.
OPENSDK_AUTOTEST_EXPORT QString methodScopes(const QString &method);
/// Whether the key is one of the table's, the only ones that a method can need.
bool isKnownScope(const QString &scope);

QString scopeTelemetryName(const QString &scope);
QString scopeDescription(const QString &scope);
QString scopeTitle(const QString &scope);
/// The scope's name in the list of the authorisations manager, which shows no row for a scope without one.
QString scopeListName(const QString &scope);

} // namespace opensdk
