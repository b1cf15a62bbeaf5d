#pragma once

#include <QStringList>
#include <QVariantMap>

// Each command returns the exit code of the process, and has then told the user of any failure.

/// Opens an installed app, or the package in a folder, by the road that its "frmtype" asks for.
int openApp(const QString &idOrFolder, QVariantMap params);

/// Shows the host window, and in it \a page if that is not empty. One that is open already takes the request over.
int openHostWindow(const QString &page, bool minimized);

/// `Run [/InstanceId=<id>] <library> <arguments…>`: the framework's EntryPoint, or a function of a sibling plug-in.
int runLibrary(QStringList arguments);
