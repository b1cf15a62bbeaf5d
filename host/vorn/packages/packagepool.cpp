#include "vorn/packages/packagepool.h"

#include "vorn/dirs.h"

#include <QDirIterator>
#include <QVersionNumber>

#include <algorithm>

namespace vorn::packagepool {

namespace {

constexpr int VersionSegments = 4;
constexpr int MaxIdLength = 128;

/// An app's values are kept in the settings group of its id, so it must not be able to name one of the host's.
constexpr const char *HostSettingsGroups[] = {"general", "kappmgr", "quorframe", "quorvane"};

struct FolderName
{
    QString id;
    QVersionNumber version;
};

FolderName parseFolderName(const QString &name)
{
    const int separator = name.lastIndexOf('_');
    const QString suffix = name.mid(separator + 1);
    // Not through fromString()'s suffix index: Qt declares the function pure, so an optimiser drops that result.
    const bool isNumeric = std::all_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isDigit() || c == '.'; });
    const QVersionNumber version = QVersionNumber::fromString(suffix);
    if (separator > 0 && isNumeric && version.segmentCount() == VersionSegments && suffix.count('.') < VersionSegments)
        return {name.left(separator), version};
    return {name, {}};
}

QMap<QString, QString> highestVersions(const QString &idPrefix)
{
    QMap<QString, QString> folders;
    QMap<QString, QVersionNumber> versions;
    QDirIterator it(dirs::addonPool(), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!it.fileName().startsWith(idPrefix))
            continue;
        const auto [id, version] = parseFolderName(it.fileName());
        if (isValidId(id) && (!versions.contains(id) || versions.value(id) < version)) {
            versions.insert(id, version);
            folders.insert(id, path);
        }
    }
    return folders;
}

QMap<QString, QString> &pinnedFolders()
{
    static QMap<QString, QString> folders;
    return folders;
}

bool isLetterOrDigit(QChar c)
{
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

} // namespace

bool isValidId(const QString &id)
{
    const auto isAllowed = [](QChar c) { return isLetterOrDigit(c) || c == '.' || c == '_' || c == '-'; };
    const auto isSameName = [&id](const char *group) { return !id.compare(QLatin1String(group), Qt::CaseInsensitive); };
    return !id.isEmpty() && id.size() <= MaxIdLength && isLetterOrDigit(id.front())
           && std::all_of(id.begin(), id.end(), isAllowed)
           && std::none_of(std::begin(HostSettingsGroups), std::end(HostSettingsGroups), isSameName);
}

void pin(const QString &id, const QString &folder)
{
    pinnedFolders().insert(id, folder);
}

QString find(const QString &id)
{
    if (pinnedFolders().contains(id))
        return pinnedFolders().value(id);
    return isValidId(id) ? highestVersions(id).value(id) : QString();
}

QMap<QString, QString> all()
{
    return highestVersions({});
}

QString versionOf(const QString &packageFolder)
{
    return parseFolderName(QDir(packageFolder).dirName()).version.toString();
}

} // namespace vorn::packagepool
