#include "infrastructure/util/logline.h"

#include "tuzlite/telemetry/kxloggerlite.h"

QString logLine(const QString &where, const QString &message, std::initializer_list<LogField> fields)
{
    QString line = '[' + where + "] " + message;
    const char *separator = " ";
    for (const LogField &field : fields)
        line += std::exchange(separator, ", ") + QString(field.name) + ": " + field.value.toString();
    return line;
}

void logInfo(const QString &where, const QString &message, std::initializer_list<LogField> fields)
{
    KxLoggerLite::writeInfo(LogModuleName, logLine(where, message, fields));
}

void logWarning(const QString &where, const QString &message, std::initializer_list<LogField> fields)
{
    KxLoggerLite::writeWarning(LogModuleName, logLine(where, message, fields));
}

void traceLog(const QString &message, const char *function)
{
    // The logger ends the line.
    KxLoggerLite::writeInfo(LogModuleName, QString("%1 --> %2").arg(function, message));
}
