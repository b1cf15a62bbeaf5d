#pragma once

#include "quorvane_global.h"

#include <QString>
#include <QWindow>

/// How the task bar knows a window.
struct KAppUserModelInfo
{
    WId window = 0;
    QString appUserModelId; ///< becomes the window's WM_CLASS
    QString relaunchDisplayName;
    QString relaunchCommand;
    QString relaunchIcon; ///< the icon file, ",-" and the icon index
};

/// The data folder that all of the user's applications share.
QUORVANE_AUTOTEST_EXPORT QString commonAppDataPath();

/// Loads a sibling plug-in's library for good, from the plug-in manager's folder for it or from beside the framework.
QUORVANE_AUTOTEST_EXPORT bool loadPluginLibrary(const QString &name, bool fromPluginManager);

/// "a.b.c.d", or empty for a file without a version.
QUORVANE_AUTOTEST_EXPORT QString fileVersionString(const QString &path);

/// Gives a window its task-bar identity, and removes an outdated pin of the same app.
QUORVANE_AUTOTEST_EXPORT void setWindowShellProperties(const KAppUserModelInfo &info, bool allowPinning);

/// Removes the first pinned shortcut of the app that no longer matches info.
QUORVANE_AUTOTEST_EXPORT void scanPinnedShortcuts(const KAppUserModelInfo &info);

/// The arguments come as one text, quoted as QProcess::splitCommand reads it.
QUORVANE_AUTOTEST_EXPORT bool readShortcutLink(const QString &lnkPath, QString &target, QString &arguments,
                                               QString &iconLocation, QString &appUserModelId);
