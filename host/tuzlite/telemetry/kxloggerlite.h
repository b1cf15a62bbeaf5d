#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QString>

/// The host's log, logs/host.log in the home. Each call writes one line at once; any thread may call.
class TUZLITE_EXPORT KxLoggerLite
{
public:
    static void writeInfo(const QString &module, const QString &text);
    static void writeWarning(const QString &module, const QString &text);
    static void writeError(const QString &module, const QString &text);

    static QString filePath();
};
