#include "infrastructure/util/kveyutil.h"

#include "infrastructure/util/logline.h"
#include "os/regularfile.h"
#include "os/shortcut.h"
#include "vorn/config/jsonfile.h"
#include "vorn/dirs.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

/// Null unless the file holds JSON. A package may hold a pipe or a link to a device under any name: only a regular
/// file of a sensible size is read, and anything else that is there is reported like malformed text, as is JSON that
/// is not an object.
QJsonDocument readJson(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    QFile file(path);
    const bool readable = info.size() <= vorn::JsonFile::MaxSize && os::openRegularFile(file);
    const QJsonDocument document = readable ? QJsonDocument::fromJson(file.readAll()) : QJsonDocument();
    if (!document.isObject())
        KVeyUtil::reportBadFile(vorn::JsonFile::read(path).error);
    return document;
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
    return readJson(path).object();
}

bool KVeyUtil::readJsonMap(const QString &path, QVariantMap &map)
{
    const QJsonDocument document = readJson(path);
    if (document.isNull())
        return false;
    map = document.object().toVariantMap();
    return true;
}

void KVeyUtil::mergeJsonObject(QJsonObject &target, const QJsonObject &overlay)
{
    for (auto it = overlay.begin(); it != overlay.end(); ++it) {
        const QJsonValue base = target.value(it.key());
        if (base.isObject() && it->isObject()) {
            QJsonObject merged = base.toObject();
            mergeJsonObject(merged, it->toObject());
            target.insert(it.key(), merged);
        } else {
            target.insert(it.key(), it.value());
        }
    }
}

QPair<QString, QString> KVeyUtil::splitNameVersion(const QString &folderPath)
{
    const QDir folder(QDir::cleanPath(folderPath));
    if (folderPath.isEmpty() || !folder.exists())
        return {};
    static const QRegularExpression versioned(R"((^.*)_(\d+.\d+.\d+.\d+))");
    const QRegularExpressionMatch match = versioned.match(folder.dirName());
    if (!match.hasMatch())
        return {folder.dirName(), QString()};
    return {match.captured(1), match.captured(2)};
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
