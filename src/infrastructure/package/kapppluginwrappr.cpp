/*
 * Builds the configuration that an app runs with from its package, and answers questions about it.
 * The constructor copies the names and paths from the app object; _buildAppConfig() then reads the
 * metadata, replaces a refused web address and adds entries of its own. Until that has run, the
 * getters here answer with false or an empty string.
 */
#include "infrastructure/package/kapppluginwrappr.h"

#include "infrastructure/package/kappmetadata.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/util/kveyutil.h"
#include "infrastructure/util/logline.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/web/kwebaddress.h"
#include "vorn/packages/packagemeta.h"

KAppPluginWrappr::KAppPluginWrappr(QObject *parent, KAppObj *app, KAppRuntimeEnv *env)
    : QObject(parent)
    , m_app(app)
    , m_env(env)
    , m_exports(env)
{
    // Copied, so that they remain when the host's app object goes; without an app they stay empty.
    if (app) {
        m_appId = app->appId();
        m_pluginName = app->record().pluginName();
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
    return vorn::PackageMeta::metaFilePath(packagePath, appId);
}

namespace {

// Appends to the list, so the order of the calls is the order in which packageProblems() names
// them.
void reportPackageProblems(const QStringList &found, QStringList *problems)
{
    for (const QString &problem : found)
        KVeyUtil::reportBadFile(problem);
    *problems << found;
}

} // namespace

bool KAppPluginWrappr::hasNoDll(const QDir &packageDir, QStringList *problems)
{
    // A list of its own, so that problems already in the caller's list are not reported a second
    // time.
    QStringList found;
    const bool hasNone = vorn::PackageMeta::hasNoLibrary(packageDir.absolutePath(), &found);
    reportPackageProblems(found, problems);
    return hasNone;
}

void KAppPluginWrappr::_buildAppConfig(const QDir &packageDir, QStringList *problems)
{
    reportPackageProblems(m_app ? m_app->record().shapeErrors() : QStringList(), problems);
    const vorn::PackageMeta meta = vorn::PackageMeta::read(packageDir.absolutePath(), m_appId);
    reportPackageProblems(meta.problems, problems);
    m_webUrlShapeError = meta.webUrlError;
    QVariantMap config = meta.object.toVariantMap();

    const bool isOpenApp = m_env && m_env->getAppStartInfo().params.value("openapp").toBool();
    // A package may be read again; a refusal from the previous reading must not stick to an
    // address that is now accepted.
    m_refusedUrl.clear();
    if (const QString url = config.value("weburl").toString(); !isOpenApp && !isAllowedWebUrl(url)) {
        logWarning("KAppPluginWrappr::_buildAppConfig", "Web app main url is illegal.",
                   {{"appId", m_appId}, {"url", url}, {"rule", webDomainsRule(url)}});
        // The configuration now holds the blank page, so the refused address survives only in
        // m_refusedUrl.
        config.insert("weburl", KWebAddress::Blank);
        m_refusedUrl = url;
    }

    m_iconPath = vorn::PackageMeta::iconPath(packageDir.path(), meta.object);
    // Inserted after the metadata is read, so these two values win over entries of the same name
    // in the package.
    config.insert("appiconpath", m_iconPath);
    config.insert("pluginDir", m_pluginFolder);
    // Starts from the package's files again: changes merged into a previous configuration are not
    // carried over.
    m_metaData = new AppFrameWork::KAppMetaData(config, this);
}

void KAppPluginWrappr::onAlterAppConfig(const QVariantMap &patch)
{
    // A patch that comes before the first configuration is dropped, not kept for later.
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
    // {"titlebar": {"operationcorvixcode": "c1"}} gives "c1". An empty result makes
    // KAppRuntimeEnv::initOperationWnd() ask for no widget.
    return m_metaData ? m_metaData->value("titlebar").toMap().value("operationcorvixcode").toString() : QString();
}
