#include "vorn/packages/packagemeta.h"

#include "vorn/config/cmvx.h"
#include "vorn/config/jsonfile.h"
#include "vorn/config/jsonshape.h"
#include "vorn/dirs.h"
#include "vorn/i18n.h"
#include "vorn/packages/packagefile.h"

#include <QDir>
#include <QFileInfo>

namespace vorn {

namespace {

constexpr char MetaFileName[] = "meta.json";
constexpr char DefaultIcon[] = "mui/default/title.ico";

constexpr JsonKey RunInfoKeys[] = {{"withnodll", JsonKey::Bool}};

/// The documented keys of meta.json and its overlays, so that a value of the wrong kind is named rather than read as
/// the key's default.
constexpr JsonKey MetaKeys[] = {
    {"weburl", JsonKey::Text},
    {"useLocalUrl", JsonKey::Bool},
    {"autoCookies", JsonKey::Bool},
    {"apptype", JsonKey::Text},
    {"openapp", JsonKey::Bool},
    {"api_version", JsonKey::Object},
    {"serviceCenterProductID", JsonKey::TextOrNumber},
    {"applicationName", JsonKey::Text},
    {"author", JsonKey::Text},
    {"category", JsonKey::Text},
    {"declaration", JsonKey::Text},
    {"pluginversion", JsonKey::Text},
    {"appIcon", JsonKey::Text},
    {"icon_title", JsonKey::Text},
    {"icon_about", JsonKey::Text},
    {"icon_not_cut", JsonKey::Bool},
    {"minimize", JsonKey::Bool},
    {"maximize", JsonKey::Bool},
    {"resize", JsonKey::Bool},
    {"minsize", JsonKey::Size},
    {"ignoreScrollBar", JsonKey::Bool},
    {"assistantMenu", JsonKey::Bool},
    {"userCenter", JsonKey::Bool},
    {"userCenter_tmx", JsonKey::Bool},
    {"upgradeVip", JsonKey::Bool},
    {"aiUpgradeVipTmx", JsonKey::Bool},
    {"nomenu", JsonKey::Bool},
    {"hasUsedDeclaration", JsonKey::Bool},
    {"hasReport", JsonKey::Bool},
    {"hasCreateShortcut", JsonKey::Bool},
    {"hasCustomService", JsonKey::Bool},
    {"customServiceType", JsonKey::Text},
    {"customServiceQRCode", JsonKey::Text},
    {"usecommonresource", JsonKey::Bool},
    {"custom_feedback_id", JsonKey::TextOrNumber},
    {"payargs", JsonKey::Object},
    {"openPlatform", JsonKey::Object},
    {"titlebar", JsonKey::Object},
    {"titlebar.menus", JsonKey::Object},
    {"titlebar.actions", JsonKey::Object},
    {"titlebar.close_button", JsonKey::Bool},
    {"titlebar.close_button_delay_hide", JsonKey::Bool},
};

constexpr JsonKey WebUrlKey[] = {{"weburl", JsonKey::Text}};

/// A JSON file, its problem added to \a problems.
QJsonObject readJson(const QString &path, QStringList &problems)
{
    const JsonFile file = JsonFile::read(path);
    if (!file.error.isEmpty())
        problems << file.error;
    return file.object;
}

/// A JSON file of the package. One that leads out of the package through a link is not the package's, and reads as
/// missing.
QJsonObject readPackageJson(const QString &packagePath, const QString &path, QStringList &problems)
{
    const QString inside = packagefile::pathInside(packagePath, path);
    if (inside.isEmpty() && (QFileInfo::exists(path) || QFileInfo(path).isSymLink()))
        problems << path + ": leads out of the package";
    return inside.isEmpty() ? QJsonObject() : readJson(inside, problems);
}

} // namespace

QString PackageMeta::metaFilePath(const QString &packagePath, const QString &appId)
{
    if (packagePath.isEmpty())
        return {};
    const QDir package(packagePath);
    const QString suffix = cmvx::value("AppVeyal", "metaFileSuffix");
    const QString base = suffix.isEmpty() ? "meta" : "meta_" + suffix;

    if (const QString own = base + '_' + appId + ".json"; !appId.isEmpty() && package.exists(own))
        return package.absoluteFilePath(own);
    return package.absoluteFilePath(package.exists(base + ".json") ? base + ".json" : MetaFileName);
}

PackageMeta PackageMeta::read(const QString &packagePath, const QString &appId)
{
    PackageMeta meta;
    const QString packaged = metaFilePath(packagePath, appId);
    const bool inPackage = QFileInfo::exists(packaged);
    const QString path = inPackage ? packaged
                                   : dirs::productHome() + dirs::AddonDataSubPath + '/'
                                         + QString(appId).remove("myApp_") + '/' + MetaFileName;
    const QString overlayPath = QDir(packagePath).absoluteFilePath("mui/" + i18n::uiLanguage() + '/' + MetaFileName);
    // A key of the wrong kind reads as absent, as the documentation promises, and not as what Qt makes of it.
    const auto checked = [&meta](const QString &file, QJsonObject object) {
        meta.problems << jsonShapeErrors(file, object, MetaKeys);
        if (const QString error = jsonShapeErrors(file, object, WebUrlKey).value(0); !error.isEmpty())
            meta.webUrlError = error;
        removeMistyped(object, MetaKeys);
        return object;
    };
    meta.object =
        checked(path, inPackage ? readPackageJson(packagePath, path, meta.problems) : readJson(path, meta.problems));
    mergeJsonObject(meta.object, checked(overlayPath, readPackageJson(packagePath, overlayPath, meta.problems)));
    return meta;
}

bool PackageMeta::hasNoLibrary(const QString &packagePath, QStringList *problems)
{
    const QString path = QDir(packagePath).absoluteFilePath("runinfo.json");
    QStringList found;
    const QJsonObject runInfo = readPackageJson(packagePath, path, found);
    found << jsonShapeErrors(path, runInfo, RunInfoKeys);
    if (problems)
        *problems << found;
    return runInfo.value("withnodll").toBool();
}

QString PackageMeta::iconPath(const QString &packagePath, const QJsonObject &object)
{
    return packagefile::pathInside(packagePath, object.value("appIcon").toString(DefaultIcon));
}

} // namespace vorn
