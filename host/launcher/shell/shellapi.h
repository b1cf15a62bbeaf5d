#pragma once

#include <QString>
#include <QVariantMap>

/// What the launcher asks of the shell, the library that holds the host's windows.
struct ShellRequest
{
    /// An app to run in this process, which then ends with it. Without one, the host window opens, and the caller
    /// holds the lock of vorn::shell.
    QString appId;
    QVariantMap params;

    /// A web address for the host window to show in a tab.
    QString page;
    bool minimized = false;
};

/// The shell's export "runShell", the main function of the host process. A failure leaves one line in \a error.
using RunShellFunction = int (*)(const ShellRequest &request, QString *error);

/// The host window takes later requests on this socket, as `{"page": "…", "minimized": false}`.
inline constexpr char ShellSocketName[] = "halyonix";
