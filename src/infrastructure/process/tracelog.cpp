#include "infrastructure/process/tracelog.h"

#include "infrastructure/util/logline.h"
#include "tuzlite/telemetry/kxloggerlite.h"

void traceLog(const QString &message, const char *function)
{
    // The logger ends the line.
    KxLoggerLite::writeInfo(LogModuleName, QString("%1 --> %2").arg(function, message));
}
