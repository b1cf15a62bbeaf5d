#include "tuzlite/telemetry/kxloggerlite.h"

#include "tuzlite/telemetry/rotatingfile.h"
#include "vorn/dirs.h"
#include "vorn/logtext.h"

#include <QCoreApplication>
#include <QDateTime>

static void write(const QString &level, const QString &module, const QString &text)
{
    // A text from a page must neither forge further lines nor reach the terminal of whoever reads the log.
    const QString line = QString("%1 %2 %3 %4: %5")
                             .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs),
                                  QString::number(QCoreApplication::applicationPid()), level, vorn::logText(module),
                                  vorn::logText(text));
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
