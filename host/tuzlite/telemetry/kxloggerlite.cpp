#include "tuzlite/telemetry/kxloggerlite.h"

#include "tuzlite/telemetry/rotatingfile.h"
#include "vorn/dirs.h"

#include <QCoreApplication>
#include <QDateTime>

static void write(const QString &level, const QString &module, QString text)
{
    // A text from a page must not be able to forge further lines.
    text.replace('\n', "\\n").replace('\r', "\\r");
    const QString line = QString("%1 %2 %3 %4: %5")
                             .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs),
                                  QString::number(QCoreApplication::applicationPid()), level, module, text);
    appendToRotatingFile(KxLoggerLite::filePath(), line.toUtf8());
}

void KxLoggerLite::writeInfo(const QString &module, const QString &text)
{
    write("info", module, text);
}

void KxLoggerLite::writeWarning(const QString &module, const QString &text)
{
    write("warning", module, text);
}

void KxLoggerLite::writeError(const QString &module, const QString &text)
{
    write("error", module, text);
}

QString KxLoggerLite::filePath()
{
    return vorn::dirs::tandrelHome() + "/logs/host.log";
}
