#include "infrastructure/package/kapppluginwrappr.h"

#include "infrastructure/package/addonsdir.h"
#include "infrastructure/package/kappmetadata.h"
#include "infrastructure/package/packagepath.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/util/kveyutil.h"
#include "infrastructure/util/logline.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/web/kwebaddress.h"
#include "vorn/config/cmvx.h"
#include "vorn/config/jsonshape.h"
#include "vorn/i18n.h"
#include "vorn/packages/packagefile.h"

static const QString MetaFileName = QStringLiteral("meta.json");

namespace {

using vorn::JsonKey;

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

template <std::size_t Count>
void reportShape(const QString &path, const QJsonObject &object, const JsonKey (&keys)[Count])
{
    if (const QString error = vorn::jsonShapeError(path, object, keys); !error.isEmpty())
        KVeyUtil::reportBadFile(error);
}

/// A JSON file of the package. One that leads out of the package through a link is not the package's, and reads as
/// missing.
QJsonObject readPackageJson(const QDir &packageDir, const QString &path)
{
    const QString inside = vorn::packagefile::pathInside(packageDir.absolutePath(), path);
    if (inside.isEmpty() && (QFileInfo::exists(path) || QFileInfo(path).isSymLink()))
        KVeyUtil::reportBadFile(path + ": leads out of the package");
    return inside.isEmpty() ? QJsonObject() : KVeyUtil::readJsonObject(inside);
}

} // namespace

KAppPluginWrappr::KAppPluginWrappr(QObject *parent, KAppObj *app, KAppRuntimeEnv *env)
    : QObject(parent)
    , m_app(app)
    , m_env(env)
{
    if (app) {
        m_appId = app->appId();
        m_pluginName = app->stringValue("pluginName");
        m_pluginFolder = app->folder();
        m_pluginPath = app->libraryPath();
        m_dependencies = app->dependencies();
    }
    logInfo("KAppPluginWrappr::KAppPluginWrappr", "structure",
            {{"_pluginFolder", m_pluginFolder},
             {"_pluginName", m_pluginName},
             {"PluginPath", m_pluginPath},
             {"dependencies", m_dependencies.keys().join('|')}});
}

QString KAppPluginWrappr::metaFilePath(const QString &packagePath, const QString &appId)
{
    if (packagePath.isEmpty())
        return {};
    const QDir package(packagePath);
    const QString suffix = vorn::cmvx::value("AppVeyal", "metaFileSuffix");
    const QString base = suffix.isEmpty() ? "meta" : "meta_" + suffix;

    if (const QString own = base + '_' + appId + ".json"; !appId.isEmpty() && package.exists(own))
        return package.absoluteFilePath(own);
    return package.absoluteFilePath(package.exists(base + ".json") ? base + ".json" : MetaFileName);
}

bool KAppPluginWrappr::hasNoDll(const QDir &packageDir)
{
    const QString path = packageDir.absoluteFilePath("runinfo.json");
    const QJsonObject runInfo = readPackageJson(packageDir, path);
    reportShape(path, runInfo, RunInfoKeys);
    return runInfo["withnodll"].toBool();
}

void KAppPluginWrappr::_buildAppConfig(const QDir &packageDir)
{
    if (const QString error = m_app ? m_app->record().shapeError() : QString(); !error.isEmpty())
        KVeyUtil::reportBadFile(error);
    const QString packagedMeta = metaFilePath(packageDir.absolutePath(), m_appId);
    const bool inPackage = QFileInfo::exists(packagedMeta);
    const QString metaPath =
        inPackage ? packagedMeta
                  : addonsDir(AddonsKind::Data, false) + '/' + QString(m_appId).remove("myApp_") + '/' + MetaFileName;
    const QString overlayPath = packageDir.absoluteFilePath("mui/" + vorn::i18n::uiLanguage() + '/' + MetaFileName);
    m_webUrlShapeError.clear();
    // A key of the wrong kind reads as absent, as the documentation promises, and not as what Qt makes of it.
    const auto checked = [this](const QString &path, QJsonObject object) {
        reportShape(path, object, MetaKeys);
        if (const QString error = vorn::jsonShapeError(path, object, WebUrlKey); !error.isEmpty())
            m_webUrlShapeError = error;
        vorn::removeMistyped(object, MetaKeys);
        return object;
    };
    QJsonObject meta =
        checked(metaPath, inPackage ? readPackageJson(packageDir, metaPath) : KVeyUtil::readJsonObject(metaPath));
    KVeyUtil::mergeJsonObject(meta, checked(overlayPath, readPackageJson(packageDir, overlayPath)));
    QVariantMap config = meta.toVariantMap();

    const bool isOpenApp = m_env && m_env->getAppStartInfo().params.value("openapp").toBool();
    m_refusedUrl.clear();
    if (const QString url = config.value("weburl").toString(); !isOpenApp && !isAllowedWebUrl(url)) {
        logWarning("KAppPluginWrappr::_buildAppConfig", "Web app main url is illegal.",
                   {{"appId", m_appId}, {"url", url}, {"rule", webDomainsRule(url)}});
        config.insert("weburl", KWebAddress::Blank);
        m_refusedUrl = url;
    }

    m_iconPath = packageFilePath(packageDir.path(), config.value("appIcon", "mui/default/title.ico").toString());
    config.insert("appiconpath", m_iconPath);
    config.insert("pluginDir", m_pluginFolder);
    m_metaData = new AppFrameWork::KAppMetaData(config, this);
}

void KAppPluginWrappr::onAlterAppConfig(const QVariantMap &patch)
{
    if (m_metaData)
        m_metaData->merge(patch);
}

bool KAppPluginWrappr::isNewWebApp() const
{
    return m_metaData && m_metaData->stringValue("apptype") == "newweb";
}

QIcon KAppPluginWrappr::appIcon() const
{
    // Not QIcon(path): each of those leaves pixmaps of its own in the cache, launch after launch.
    return KDrawHelper::loadIcon(m_iconPath);
}

QString KAppPluginWrappr::operationCorvixCode() const
{
    return m_metaData ? m_metaData->value("titlebar").toMap().value("operationcorvixcode").toString() : QString();
}
