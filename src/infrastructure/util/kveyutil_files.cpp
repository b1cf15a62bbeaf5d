// Part of KVeyUtil: JSON files, package folder names and desktop shortcuts.

#include "infrastructure/util/kveyutil.h"

#include "infrastructure/util/logline.h"
#include "os/regularfile.h"
#include "os/shortcut.h"
#include "vorn/config/jsonfile.h"
#include "vorn/dirs.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>

namespace {

/// The file through the one reader of JSON files, which reads only a regular file of a sensible size: a package may
/// hold a pipe or a link to a device under any name. Anything else that is there is reported, as is malformed text and
/// JSON that is not an object.
vorn::JsonFile readJson(const QString &path)
{
    vorn::JsonFile file = vorn::JsonFile::read(path);
    if (!file.error.isEmpty())
        KVeyUtil::reportBadFile(file.error);
    return file;
}

bool isAsciiDigit(QChar c)
{
    return c >= '0' && c <= '9';
}

/// The end of the version that starts at \a from in \a text, or -1. Each run of digits is as long as it can be.
int versionEnd(const QString &text, int from, int runs = 4)
{
    int end = from;
    while (end < text.size() && isAsciiDigit(text.at(end)))
        ++end;
    for (; end > from; --end) {
        if (runs == 1)
            return end;
        if (end == text.size() || text.at(end) == '\n')
            continue;
        const int separator = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const int found = versionEnd(text, end + separator, runs - 1);
        if (found >= 0)
            return found;
    }
    return -1;
}

} // namespace

void KVeyUtil::reportBadFile(const QString &error)
{
    logWarning("KVeyUtil::reportBadFile", error);
    qWarning("quorvane: %s", qUtf8Printable(error));
}

QString KVeyUtil::fileMd5(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!os::openRegularFile(file))
        return {};
    // The size bounds the loop, should the file grow while it is read.
    constexpr qint64 ChunkSize = 10 * 1024;
    for (qint64 left = file.size(); left > 0;) {
        const QByteArray chunk = file.read(std::min(left, ChunkSize));
        if (chunk.isEmpty())
            break;
        hash.addData(chunk);
        left -= chunk.size();
    }
    return hash.result().toHex();
}

QJsonObject KVeyUtil::readJsonObject(const QString &path)
{
    return readJson(path).object;
}

bool KVeyUtil::readJsonMap(const QString &path, QVariantMap &map)
{
    const vorn::JsonFile file = readJson(path);
    if (!file.exists || !file.error.isEmpty())
        return false;
    map = file.object.toVariantMap();
    return true;
}

void KVeyUtil::mergeJsonObject(QJsonObject &target, const QJsonObject &overlay)
{
    vorn::mergeJsonObject(target, overlay);
}

QPair<QString, QString> KVeyUtil::splitNameVersion(const QString &folderPath)
{
    const QDir folder(QDir::cleanPath(folderPath));
    if (folderPath.isEmpty() || !folder.exists())
        return {};
    const QString name = folder.dirName();
    // The name runs up to the last "_" that four runs of digits follow, each run parted from the next by any one
    // character; what follows the fourth run is ignored. By hand, because this runs at every start.
    for (int underscore = name.lastIndexOf('_'); underscore >= 0;
         underscore = underscore > 0 ? name.lastIndexOf('_', underscore - 1) : -1) {
        const int end = versionEnd(name, underscore + 1);
        if (end >= 0 && !name.leftRef(underscore).contains('\n'))
            return {name.left(underscore), name.mid(underscore + 1, end - underscore - 1)};
    }
    return {name, QString()};
}

bool KVeyUtil::lnkExists(const QString &folder, const QString &name)
{
    return QFile::exists(os::shortcutFilePath(folder, name));
}

bool KVeyUtil::createDesktopShortcut(const QString &folder, const QString &appId, const QString &linkName,
                                     const QString &description, const QString &launchParams, const QString &iconPath,
                                     int iconIndex)
{
    const QFileInfo icon(iconPath);
    if (folder.isEmpty() || !icon.isFile())
        return false;

    os::Shortcut shortcut;
    shortcut.name = linkName.isEmpty() ? appId : linkName;
    shortcut.description = description;
    shortcut.target = vorn::dirs::compactLaunchExePath();
    shortcut.arguments = QStringList{"/veltocloudlaunch", "/run_app", "/app_id=" + appId,
                                     "/app_params=" + launchParams.toUtf8().toBase64(), "/src=public_shortcut"};
    // The desktop would otherwise look for the app in the default home.
    if (!qEnvironmentVariableIsEmpty("QUORVANE_HOME"))
        shortcut.environment << "QUORVANE_HOME=" + vorn::dirs::tandrelHome();
    shortcut.workingDirectory = QCoreApplication::applicationDirPath();
    shortcut.iconPath = icon.absoluteFilePath();
    shortcut.iconIndex = iconIndex;
    // Unlike other systems, a Linux account need not have a desktop folder yet.
    return QDir().mkpath(folder) && os::writeShortcut(os::shortcutFilePath(folder, linkName), shortcut);
}
