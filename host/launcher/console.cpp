#include "launcher/console.h"

#include "vorn/logtext.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler defaultHandler = nullptr;

/// What Qt says of things that are in order.
bool isNoise(const QString &message)
{
    // In turn: the software renderer is in use; our private folder has a fallback of its own; Qt asked where a window
    // is that has just been closed.
    return message.startsWith("QXcbIntegration: Cannot create platform OpenGL context")
           || message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")
           || (message.contains("(BadWindow)") && message.contains("(TranslateCoords)"));
}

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
    // Qt's messages and ours quote names, addresses and the console of pages, which must not reach the terminal raw.
    if (!isNoise(message))
        defaultHandler(type, context, vorn::logText(message));
}

} // namespace

int fail(const QString &reason)
{
    std::fprintf(stderr, "quorvane: %s\n", qUtf8Printable(vorn::logText(reason)));
    return EXIT_FAILURE;
}

void installConsoleMessageHandler()
{
    defaultHandler = qInstallMessageHandler(&handleMessage);
}
