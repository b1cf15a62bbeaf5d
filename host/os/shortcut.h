#pragma once

#include "os/os_global.h"

#include <QStringList>

#include <optional>

namespace os {

/// A launcher for the desktop or a panel, stored as an executable ".desktop" file.
struct Shortcut
{
    QString name;
    QString description;
    QString target;
    QStringList arguments;
    QStringList environment; ///< "NAME=value" entries that the target is started with
    QString workingDirectory;
    QString iconPath;
    int iconIndex = 0;
    QString windowClass; ///< the WM_CLASS of the windows that belong to it
};

/// Makes any text usable as one file name: it cannot leave its folder, hide itself or be too long.
OS_EXPORT QString safeFileName(const QString &text);

/// The file in the folder for a shortcut of this name, which may already carry the suffix.
OS_EXPORT QString shortcutFilePath(const QString &folder, const QString &name);

/// Writes the whole file or nothing.
OS_EXPORT bool writeShortcut(const QString &filePath, const Shortcut &shortcut);
OS_EXPORT std::optional<Shortcut> readShortcut(const QString &filePath);

} // namespace os
