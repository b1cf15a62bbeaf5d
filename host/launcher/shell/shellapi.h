#pragma once

#include <QString>
#include <QVariantMap>

/// What the launcher asks of the shell, the library that holds the host's windows.
struct ShellRequest
{
    /// An app to run in this process, which then ends with it unless it serves the host window.
    QString appId;
    QVariantMap params;

    /// Whether this process shows the host window and takes the requests of later launchers; the caller holds the lock
    /// of vorn::shell for as long as it runs. With an app, the window holds that app and ends with the last app in
    /// it, until a request asks for the window itself; without one, it opens with its home page.
    bool servesHostWindow = false;
    /// A web address for the host window to show in a tab.
    QString page;
    bool minimized = false;
};

/// The shell's export "runShell", the main function of the host process. A failure leaves one line in \a error.
using RunShellFunction = int (*)(const ShellRequest &request, QString *error);

/// The host window takes later requests on this socket: `{"page": "…", "minimized": false}` brings the window with its
/// home page forward, and `{"app": "<id or package folder>", "params": {…}}` opens an app that docks in it.
inline constexpr char ShellSocketName[] = "halyonix";
