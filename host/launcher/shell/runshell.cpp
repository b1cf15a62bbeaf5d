#include "launcher/shell/shellapi.h"
#include "launcher/shell/shellapplication.h"
#include "vorn/process/kapparguments.h"

extern "C" Q_DECL_EXPORT int runShell(const ShellRequest &request, QString *error)
{
    vorn::KAppArguments arguments({"quorvane"});
    ShellApplication application(arguments.argc(), arguments.argv());
    if (request.appId.isEmpty())
        application.serveHostWindow(request.page, request.minimized);
    else if (!application.runApp(request.appId, request.params, error))
        return EXIT_FAILURE;
    return QApplication::exec();
}
