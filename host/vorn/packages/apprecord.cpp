/*
 * Reads an app's app.json into a map of values, checks it, and answers questions about the app
 * from that map. installed() and find() locate a folder and leave the reading to fromFolder(),
 * which drops mistyped values before it builds the record. The accessors can therefore treat a
 * mistyped key as an absent one. Failures come back as records without a folder that carry an
 * error line, so callers test isValid() before they use the rest.
 */
#include "vorn/packages/apprecord.h"

#include "vorn/config/jsonfile.h"
#include "vorn/config/jsonshape.h"
#include "vorn/packages/packagefile.h"
#include "vorn/packages/packagepool.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

#include <algorithm>

namespace vorn {

namespace {

constexpr char FileName[] = "app.json";

/// The launch phases that lie in the host: finding the app, reaching the framework, calling it.
constexpr int HostPhases = 3;

/// The documented keys, so that a value of the wrong kind is named rather than read as the default.
constexpr JsonKey Keys[] = {
    {"id", JsonKey::Text},
    {"name", JsonKey::Text},
    {"description", JsonKey::Text},
    {"launcherType", JsonKey::Text},
    {"frmtype", JsonKey::Text},
    {"container", JsonKey::Text},
    {"wndsize", JsonKey::Size},
    {"can_resize", JsonKey::Bool},
    {"withtitlebar", JsonKey::Bool},
    {"hidecontainer", JsonKey::Bool},
    {"appFrameworkSetting", JsonKey::Object},
    {"appFrameworkSetting.windowState", JsonKey::Number},
    {"library", JsonKey::Text},
    {"dependencies", JsonKey::TextArray},
    {"extends", JsonKey::Object},
    {"extends.apiHandler", JsonKey::Array},
    {"pluginName", JsonKey::Text},
    {"multiple_instance", JsonKey::Bool},
    {"instanceId", JsonKey::Text},
    {"openapp", JsonKey::Bool},
    {"switchskin", JsonKey::Bool},
};

/// The containers that the host window holds: its tabs and its side pane.
const QStringList DockedContainers{"halyonPage", "halyonNewWebPage", "DocTaskpanel", "MainwindTaskpanel"};

} // namespace

// The folder is made absolute and so is never empty, which is what isValid() tests. Only an absent
// "pluginName" takes the id; one given as an empty string stays empty.
AppRecord::AppRecord(const QString &folder, const QVariantMap &values)
    : m_folder(QDir(folder).absolutePath())
    , m_values(values)
{
    if (!m_values.contains("pluginName"))
        m_values.insert("pluginName", id());
}

// Leaves the folder empty, which makes the record invalid, and the values too, so the accessors
// give their defaults.
AppRecord AppRecord::failure(const QString &error)
{
    AppRecord record;
    record.m_error = error;
    return record;
}

bool AppRecord::hasRecord(const QString &folder)
{
    return QFileInfo::exists(QDir(folder).filePath(FileName));
}

AppRecord AppRecord::fromFolder(const QString &folder)
{
    const QString path = QDir(folder).filePath(FileName);
    const JsonFile file = JsonFile::read(path);
    if (!file.exists)
        return failure(QString("%1 is missing").arg(path));
    if (!file.error.isEmpty())
        return failure(file.error);

    QJsonObject values = file.object;
    // Works on a copy: file.object keeps the mistyped values, which the checks below need to name
    // them.
    removeMistyped(values, Keys);
    AppRecord record(folder, values.toVariantMap());
    record.m_shapeErrors = jsonShapeErrors(path, file.object, Keys);
    // Without its id the record names no app, without its dependencies the app would start short of them, and
    // without its container it could be shown in none: the launch would fail later, on a container without a name.
    for (const char *vital : {"id", "dependencies", "container"}) {
        const auto *key = std::find_if(std::begin(Keys), std::end(Keys),
                                       [vital](const JsonKey &key) { return qstrcmp(key.name, vital) == 0; });
        // A difference means that the value was dropped as mistyped: "dependencies" given as a
        // plain string is gone from the copy but still in the file's object. A key that the file
        // lacks is equal on both sides and passes, so a missing id is caught further down, while a
        // missing container is left for launchFailureText() to tell.
        if (values.value(vital) != file.object.value(vital))
            return failure(jsonShapeErrors(path, file.object, key, 1).value(0));
    }
    if (record.id().isEmpty())
        return failure(QString("%1: the \"id\" is missing or empty").arg(path));
    if (!packagepool::isValidId(record.id()))
        return failure(QString("%1: \"%2\" is not a valid app id").arg(path, record.id()));
    const QString library = record.libraryPath();
    // pathInside() returns a path within the folder as it was, but reads one outside as relative
    // to the folder, so only the comparison tells them apart. In /apps/a, the library "../x.so"
    // cleans to /apps/x.so, comes back as /apps/a/apps/x.so, and is refused.
    if (!library.isEmpty() && packagefile::pathInside(record.folder(), library) != library)
        return failure(QString("%1: the library lies outside the package").arg(path));
    return record;
}

AppRecord AppRecord::installed(const QString &appId)
{
    if (appId.isEmpty())
        return failure("no app is named");
    // The id is checked before the pool is searched with it.
    if (!packagepool::isValidId(appId))
        return failure(QString("\"%1\" is not a valid app id").arg(appId));
    const QString folder = packagepool::find(appId);
    if (folder.isEmpty())
        return failure(QString("no app \"%1\" is installed").arg(appId));
    const AppRecord record = fromFolder(folder);
    // The record must bear the id it was looked up by, or the app would go by one id here and by
    // another in whatever uses id() afterwards.
    if (record.isValid() && record.id() != appId)
        return failure(QString("%1/app.json: the id \"%2\" is not the folder's").arg(folder, record.id()));
    return record;
}

AppRecord AppRecord::find(const QString &idOrFolder)
{
    // No id holds a slash: this names a folder.
    if (const QFileInfo folder(idOrFolder); idOrFolder.contains('/') && !folder.isDir())
        return failure(QString(folder.exists() ? "%1 is not a folder" : "there is no folder %1").arg(idOrFolder));
    const AppRecord record = installed(idOrFolder);
    if (record.isValid() || idOrFolder.isEmpty() || !QFileInfo(idOrFolder).isDir())
        return record;
    // The folder is read only when the pool knows no such app. An installed app with a bad record
    // keeps its own error, rather than giving way to a folder of the same name in the current
    // directory.
    return packagepool::find(idOrFolder).isEmpty() ? fromFolder(idOrFolder) : record;
}

QString AppRecord::id() const
{
    return m_values.value("id").toString();
}

QString AppRecord::name() const
{
    const QString name = givenName();
    return name.isEmpty() ? id() : name;
}

QString AppRecord::givenName() const
{
    return m_values.value("name").toString();
}

QString AppRecord::description() const
{
    return m_values.value("description").toString();
}

QString AppRecord::libraryPath() const
{
    const QString library = m_values.value("library").toString();
    // A relative path counts from the package folder, and is cleaned because fromFolder() compares
    // it with a cleaned path.
    return library.isEmpty() ? QString() : QDir::cleanPath(QDir(m_folder).filePath(library));
}

QStringList AppRecord::dependencyNames() const
{
    return m_values.value("dependencies").toStringList();
}

QString AppRecord::launcherType() const
{
    return m_values.value("launcherType").toString();
}

QString AppRecord::frameType() const
{
    return m_values.value("frmtype").toString();
}

bool AppRecord::isIndependent() const
{
    // Case does not matter here, so "Independent" counts too, whereas container names in
    // docksInHostWindow() must match exactly.
    return frameType().compare(QLatin1String("independent"), Qt::CaseInsensitive) == 0;
}

QString AppRecord::container() const
{
    return m_values.value("container").toString();
}

QString AppRecord::windowSize() const
{
    return m_values.value("wndsize").toString();
}

bool AppRecord::canResize() const
{
    return m_values.value("can_resize").toBool();
}

bool AppRecord::hasTitlebar() const
{
    // The default reaches a mistyped value too, since fromFolder() has removed it; left in, a
    // string such as "no" would convert to true.
    return m_values.value("withtitlebar", true).toBool();
}

bool AppRecord::hidesContainer() const
{
    return m_values.value("hidecontainer").toBool();
}

int AppRecord::windowState() const
{
    return value("appFrameworkSetting.windowState", 0).toInt();
}

QString AppRecord::pluginName() const
{
    return m_values.value("pluginName").toString();
}

bool AppRecord::allowsManyInstances() const
{
    return m_values.value("multiple_instance").toBool();
}

bool AppRecord::isOpenApp() const
{
    return m_values.value("openapp").toBool();
}

bool AppRecord::switchesSkin() const
{
    return m_values.value("switchskin", true).toBool();
}

QVariantList AppRecord::apiHandlers() const
{
    return value("extends.apiHandler").toList();
}

bool AppRecord::docksInHostWindow() const
{
    // Independence wins: an independent app does not dock, even if its container is one of the
    // docked kinds.
    return !isIndependent() && DockedContainers.contains(container());
}

QString AppRecord::instanceId() const
{
    const QString named = m_values.value("instanceId").toString();
    // An empty "instanceId" falls back to the id as an absent one does, unlike an empty
    // "pluginName".
    return named.isEmpty() ? id() : named;
}

QVariant AppRecord::value(const QString &key, const QVariant &defaultValue) const
{
    // The whole key is tried first, so an entry whose own name holds a dot goes before a nested
    // one.
    if (m_values.contains(key))
        return m_values.value(key);
    QVariant current = m_values;
    // "extends.apiHandler" takes "extends" from the record, then "apiHandler" from that. A step
    // into something that is not an object finds an empty map, so the walk ends without a value
    // and the default is returned.
    for (const QString &step : key.split('.'))
        current = current.toMap().value(step);
    return current.isValid() ? current : defaultValue;
}

QVariantMap AppRecord::launchParameters(QVariantMap params, qint64 startTime) const
{
    // insert() replaces an entry that the caller passed under this name, so the record decides.
    // "switchskin" below is written only to forbid; otherwise the caller's entry stands.
    params.insert("openapp", isOpenApp());
    // An app that may not switch skins has a light process, as "/switchskin=false" gives it.
    if (isIndependent() && !switchesSkin())
        params.insert("switchskin", false);

    QString marks = QString::number(startTime);
    // The host's phases share one time, that of this call: a start at 1000 and a call at 1250 give
    // "1000_1250_1250_1250".
    marks += QString("_%1").arg(QDateTime::currentMSecsSinceEpoch()).repeated(HostPhases);
    params.insert("kval_" + id(), marks);
    return params;
}

QString AppRecord::launchFailureText() const
{
    if (container().isEmpty())
        return QString("\"%1\" could not be launched: app.json names no \"container\"").arg(id());
    return QString("\"%1\" could not be launched in the container \"%2\"").arg(id(), container());
}

bool AppRecord::operator==(const AppRecord &other) const
{
    // The errors do not count, so two failed records are equal whatever went wrong with each.
    return m_folder == other.m_folder && m_values == other.m_values;
}

} // namespace vorn
