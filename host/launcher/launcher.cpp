/*
 * Turns the command line into one action and returns its exit code. The environment and the
 * message handler are prepared first, because Qt reads the rendering variables when it starts up
 * and may already have messages to report then. The arguments, without the program's name, then go
 * to a dispatcher that tries the fixed first words before it reads the whole line as options. The
 * paths that open something end in openApp, runLibrary or openHostWindow, and their result becomes
 * the exit code.
 */
#include "launcher/commands.h"
#include "launcher/console.h"
#include "launcher/options.h"
#include "vorn/config/product.h"
#include "vorn/process/kprocess.h"
#include "vorn/process/secrets.h"

#include <QFileInfo>
#include <QTextCodec>

#include <cstdio>

namespace {

constexpr char Usage[] = R"(Usage:
  quorvane                                          the host window, with the installed apps
  quorvane open <app id or folder> [/key=value …]   opens one app; the options are its launch parameters
  quorvane --help | --version

Packages and settings live in $QUORVANE_HOME, by default $XDG_DATA_HOME/tandrel.
)";

constexpr char PageBrowserPrefix[] = "plugin://pageBrowser?";

/// Without a GPU, probing for OpenGL only costs time: about half of a start.
void preferSoftwareRendering()
{
    // A set QT_XCB_GL_INTEGRATION is a choice made outside, so nothing is overridden then, not
    // even the other two variables.
    if (QFileInfo::exists("/dev/dri") || qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        return;
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    qputenv("QT_QUICK_BACKEND", "software");
    // Flags that are already set are kept. If there are none, trimmed() removes the space that
    // would lead the text.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --disable-gpu").trimmed());
}

QString fromBase64(const QString &text)
{
    return QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()));
}

int failWithHint(const QString &reason)
{
    return fail(reason + "; see \"quorvane --help\"");
}

int open(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return failWithHint("open: no app is named");
    QStringList others;
    // The first word names the app whatever its form; only the words after it must be options.
    const QVariantMap params = parseOptions(arguments.mid(1), &others);
    if (!others.isEmpty())
        return failWithHint(others.first().isEmpty() ? QString("open: an empty word is not an option")
                                                     : QString("open: \"%1\" is not an option").arg(others.first()));
    return openApp(arguments.first(), params);
}

/// The command line of a desktop shortcut.
int openShortcut(const QVariantMap &options)
{
    QVariantMap params = parseShortcutParameters(fromBase64(options.value("app_params").toString()));
    // Replaces a "src" from within app_params, so the outer command line decides, even when it has
    // none.
    params.insert("src", options.value("src"));
    return openApp(options.value("app_id").toString(), params);
}

/// The command lines that start the suite's main program.
int openShell(const QVariantMap &options, const QStringList &others)
{
    QString page;
    if (!others.isEmpty()) {
        if (others.first().startsWith(PageBrowserPrefix))
            page = fromBase64(others.first().section('?', 1));
        // A first word without the prefix leaves the page empty, and that empty text goes through
        // the same check. With no such word the check is skipped and the window opens without a
        // page.
        if (!vorn::guardwell::KProcess::checkUrl(page))
            return fail("the page browser opens http and https addresses only");
    }
    return openHostWindow(page, options.contains("showminimized"));
}

int dispatch(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return openHostWindow({}, false);

    const QString &command = arguments.first();
    if (command == "open")
        return open(arguments.mid(1));
    if (command == "Run")
        return runLibrary(arguments.mid(1));
    if (command == "--help" || command == "-h") {
        std::fputs(Usage, stdout);
        return EXIT_SUCCESS;
    }
    if (command == "--version") {
        std::printf("quorvane %s\n", qPrintable(vorn::info::version()));
        return EXIT_SUCCESS;
    }

    // The first word is parsed too, since these command lines may begin with an option. Keys
    // arrive in lower case, so "/Run_App=1" is found as "run_app". A line with both keys opens the
    // shortcut.
    QStringList others;
    const QVariantMap options = parseOptions(arguments, &others);
    if (options.contains("run_app"))
        return openShortcut(options);
    if (options.contains("halyonix"))
        return openShell(options, others);
    return failWithHint(command.isEmpty() ? QString("an empty word is not a command")
                                          : QString("unknown command \"%1\"").arg(command));
}

} // namespace

int main(int argc, char *argv[])
{
    // While no other thread can read the environment.
    vorn::secrets::takeFromEnvironment();
    // Also where no locale is set, as under a service manager.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    installConsoleMessageHandler();
    preferSoftwareRendering();

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    return dispatch(arguments);
}
