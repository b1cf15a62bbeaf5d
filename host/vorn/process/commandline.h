#pragma once

#include "vorn/vorn_global.h"

#include <QStringList>

#include <utility>

/// A command line as one text, by the Windows rules: blanks separate, double quotes group, and backslashes are
/// special only before a double quote.
namespace vorn::commandline {

VORN_EXPORT QStringList split(const QString &line);
/// The line that split() turns back into \a arguments.
VORN_EXPORT QString join(const QStringList &arguments);

/// The key, in lower case, and the value of \a option as an independent process's entry reads it: "/key=value" or
/// "/key:value", split at the first "=", or at the first ":" when it has none. An option of fewer than four characters,
/// or one without either sign, is a key alone.
VORN_EXPORT std::pair<QString, QString> splitOption(const QString &option);

} // namespace vorn::commandline
