#pragma once

#include "vorn/vorn_global.h"

#include <QByteArray>
#include <QStringList>

namespace vorn::localsocket {

/// The words with which a process that runs an app answers a later launch of it: the lines that it named, as it loaded
/// the app's package, of what is wrong with the package's files.
VORN_EXPORT QByteArray packageWords(const QStringList &problems);
/// The lines of \a words, which followed an answer; false when they are not package words, as when the listener does
/// not run the app, and so did not speak for its package.
VORN_EXPORT bool readPackageWords(const QByteArray &words, QStringList *problems);

} // namespace vorn::localsocket
