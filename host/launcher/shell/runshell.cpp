#include "launcher/shell/shellapi.h"
#include "launcher/shell/shellapplication.h"
#include "vorn/process/kapparguments.h"

extern "C" Q_DECL_EXPORT int runShell(const ShellRequest &request, QString *error)
{
    vorn::KAppArguments arguments({"quorvane"});
    ShellApplication application(arguments.argc(), arguments.argv());
    // The process's own app comes first: while it starts, later launchers wait for this process to listen, and when it
    // fails to start, none of them has been told that this window took its request.
    if (!request.appId.isEmpty() && !application.runApp(request.appId, request.params, error))
        return EXIT_FAILURE;
    if (request.servesHostWindow)
        application.takeRequests();
    if (request.appId.isEmpty())
        application.present(request.page, request.minimized);
    return KCoreApplication::exec();
}
