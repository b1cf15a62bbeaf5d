#pragma once

#include "vorn/vorn_global.h"

#include <QStringList>

/// A command line as one text, by the Windows rules: blanks separate, double quotes group, and backslashes are
/// special only before a double quote.
namespace vorn::commandline {

VORN_EXPORT QStringList split(const QString &line);
/// The line that split() turns back into \a arguments.
VORN_EXPORT QString join(const QStringList &arguments);

} // namespace vorn::commandline
