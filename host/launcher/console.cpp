#include "launcher/console.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler defaultHandler = nullptr;

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (QCoreApplication::startingUp()) {
        if (type == QtFatalMsg && message.contains("platform plugin")) {
            const QString display = qEnvironmentVariable("DISPLAY");
            std::_Exit(fail(display.isEmpty() ? "there is no display: DISPLAY is not set"
                                              : QString("cannot open the display \"%1\"").arg(display)));
        }
        if (QLatin1String(context.category).startsWith(QLatin1String("qt.qpa.")) && type != QtDebugMsg)
            return;
    }
    // Expected wherever the software renderer is in use.
    if (message.startsWith("QXcbIntegration: Cannot create platform OpenGL context"))
        return;
    defaultHandler(type, context, message);
}

} // namespace

int fail(const QString &reason)
{
    const QString line = QString(reason).replace(QRegularExpression("[[:cntrl:]]+"), " ");
    std::fprintf(stderr, "quorvane: %s\n", qUtf8Printable(line));
    return EXIT_FAILURE;
}

void installConsoleMessageHandler()
{
    defaultHandler = qInstallMessageHandler(&handleMessage);
}
