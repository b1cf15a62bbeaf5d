#include "actions/shellhelpers.h"

#include "infrastructure/util/moduleinfo.h"
#include "os/fileversion.h"
#include "os/shortcut.h"
#include "os/windowproperties.h"
#include "tuzlite/apps/kpluginmanager.h"
#include "vorn/packages/siblinglibrary.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QX11Info>

namespace {

/// Holds one folder for each pin.
QDir pinnedFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + "/tandrel-pinned";
}

bool isOutdatedPin(const QFileInfo &link, const KAppUserModelInfo &info)
{
    QString target, arguments, icon, id;
    if (!readShortcutLink(link.filePath(), target, arguments, icon, id)
        || id.compare(info.appUserModelId, Qt::CaseInsensitive) != 0) {
        return false;
    }
    const auto differs = [](const QString &wanted, const QString &found, Qt::CaseSensitivity sensitivity) {
        return !wanted.isEmpty() && wanted.compare(found, sensitivity) != 0;
    };
    return differs(info.relaunchDisplayName, link.completeBaseName(), Qt::CaseSensitive)
           || differs(info.relaunchCommand, '"' + target + "\" " + arguments, Qt::CaseInsensitive)
           || differs(info.relaunchIcon, icon, Qt::CaseInsensitive);
}

QString quoted(QString argument)
{
    argument.replace('"', R"(""")");
    const bool hasSpace = std::any_of(argument.cbegin(), argument.cend(), [](QChar c) { return c.isSpace(); });
    return hasSpace ? '"' + argument + '"' : argument;
}

} // namespace

QString commonAppDataPath()
{
    // The machine-wide data folders are read-only on Linux.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

bool loadPluginLibrary(const QString &name, bool fromPluginManager)
{
    if (!fromPluginManager)
        return vorn::SiblingLibrary(name, moduleDirPath().path()).isLoaded();
    KPluginManager *manager = KPluginManager::getInstance();
    return manager && vorn::SiblingLibrary(name, manager->getPluginPath(name)).isLoaded();
}

QString fileVersionString(const QString &path)
{
    return os::fileVersion(path);
}

void setWindowShellProperties(const KAppUserModelInfo &info, bool allowPinning)
{
    if (!info.window || QGuiApplication::platformName() != "xcb")
        return;

    QMap<QByteArray, QByteArray> properties;
    const auto add = [&](const char *name, const QString &value) {
        if (!value.isEmpty())
            properties[name] = value.toUtf8();
    };
    if (!info.appUserModelId.isEmpty()) {
        // The instance name, then the class name.
        properties["WM_CLASS"] = (info.appUserModelId.toUtf8() + '\0').repeated(2);
    }
    if (allowPinning) {
        add("_QUORVANE_RELAUNCH_NAME", info.relaunchDisplayName);
        add("_QUORVANE_RELAUNCH_ICON", info.relaunchIcon);
        add("_QUORVANE_RELAUNCH_COMMAND", info.relaunchCommand);
    } else {
        add("_QUORVANE_PREVENT_PINNING", "1");
    }
    if (os::setWindowProperties(QX11Info::connection(), info.window, properties))
        scanPinnedShortcuts(info);
}

void scanPinnedShortcuts(const KAppUserModelInfo &info)
{
    // Without an id, every launcher that names no window class would count as the app's.
    if (info.appUserModelId.isEmpty())
        return;
    const QFileInfoList pins = pinnedFolder().entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &pin : pins) {
        // With QDir::System, so that the opener names a pipe or a device among the shortcuts as it refuses it.
        const QFileInfoList links =
            QDir(pin.filePath()).entryInfoList({"*.desktop"}, QDir::Files | QDir::System | QDir::Hidden);
        for (const QFileInfo &link : links) {
            if (isOutdatedPin(link, info)) {
                QFile::remove(link.filePath());
                return;
            }
        }
    }
}

bool readShortcutLink(const QString &lnkPath, QString &target, QString &arguments, QString &iconLocation,
                      QString &appUserModelId)
{
    const std::optional<os::Shortcut> shortcut = os::readShortcut(lnkPath);
    if (!shortcut)
        return false;
    QStringList words;
    std::transform(shortcut->arguments.begin(), shortcut->arguments.end(), std::back_inserter(words), quoted);
    target = shortcut->target;
    arguments = words.join(' ');
    iconLocation = shortcut->iconPath + ",-" + QString::number(shortcut->iconIndex);
    appUserModelId = shortcut->windowClass;
    return true;
}
