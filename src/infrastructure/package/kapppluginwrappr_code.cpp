// Part of KAppPluginWrappr: the package's code: its libraries, theme and translation, script modules and entry points.

#include "infrastructure/package/kapppluginwrappr.h"

#include "infrastructure/launch/launchphases.h"
#include "infrastructure/package/kappmetadata.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/util/kveyutil.h"
#include "infrastructure/util/logline.h"
#include "jsapi/kveyjsapi.h"
#include "os/elfheader.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/apps/kpluginmanager.h"
#include "vorn/config/pluginconfig.h"
#include "vorn/packages/packagefile.h"

#include <QLibrary>
#include <QPointer>

namespace {

constexpr char LoadOperation[] = "KAppPluginWrappr::load";

/// A library of a package that stays loaded. One with a missing symbol fails here, rather than ending the process at
/// its first use. Only a regular file inside the package is tried, after links: the loader would wait for ever on a
/// pipe of that name, and a link out of the package would run code that is not the package's.
class PackageLibrary : public QLibrary
{
public:
    PackageLibrary(const QString &folder, const QString &path)
        : QLibrary(path)
        , m_inside(!vorn::packagefile::pathInside(folder, path).isEmpty())
    {
        setLoadHints(ResolveAllSymbolsHint | PreventUnloadHint);
        if (m_inside && QFileInfo(path).isFile())
            load();
    }

    /// Why the library did not load.
    QString failure() const
    {
        const QFileInfo file(fileName());
        if (!file.exists())
            return QString("there is no file %1").arg(fileName());
        if (!file.isFile())
            return QString("%1 is not a file").arg(fileName());
        if (!m_inside)
            return QString("%1 lies outside its package").arg(fileName());
        // Of a library for another machine the loader says that there is no such file.
        const QString foreign = os::foreignMachineText(fileName());
        return foreign.isEmpty() ? errorString() : QString("%1 is %2").arg(fileName(), foreign);
    }

private:
    bool m_inside;
};

} // namespace

bool KAppPluginWrappr::load()
{
    if (!KPluginManager::getInstance() || m_pluginFolder.isEmpty())
        return false;
    const auto logged = [this](const char *step, bool result) {
        (result ? logInfo : logWarning)(LoadOperation, step, {{"result", result}, {"_pluginFolder", m_pluginFolder}});
        return result;
    };

    m_failure.clear();
    m_packageProblems.reset();
    const QDir packageDir(m_pluginFolder);
    QStringList problems;
    _buildAppConfig(packageDir, &problems);
    const bool hasNoLibrary = hasNoDll(packageDir, &problems);
    m_packageProblems = problems;
    if (hasNoLibrary) {
        m_exports.takeNoLibrary();
        return logged("onlyweb loadJsApiModule", loadJsApiModule());
    }
    installResources(packageDir);
    logged("_loadPlugin", _loadPlugin());
    return logged("loadJsApiModule", loadJsApiModule());
}

void KAppPluginWrappr::installResources(const QDir &packageDir)
{
    KFrameworkEnv &framework = KFrameworkEnv::instance();
    const QString muiPath = packageDir.absoluteFilePath("mui/");
    const QString name = QFileInfo(m_pluginPath).baseName();
    const auto log = [&](const char *step, bool result) {
        logInfo(LoadOperation, step, {{"result", result}, {"muiPath", muiPath}, {"pluginDll", name}});
    };

    log("install translator", framework.installPluginTranslator(muiPath, name));
    log("install theme", framework.installPluginTheme(muiPath, name));
    for (const QPointer<KAppRuntimeEnv> &env : framework.getAppEnvList(m_appId)) {
        if (QWidget *window = env ? env->containerWidget() : nullptr)
            window->update();
    }
    log("load plugin rcc", framework.loadIconResource(muiPath, name));

    if (!m_metaData->boolValue("usecommonresource"))
        return;
    static const char common[] = "tinselres";
    if (const QString folder = vorn::pluginconfig::getPluginPath(common); !folder.isEmpty()) {
        framework.installPluginTheme(folder + "/mui/", common);
        framework.loadIconResource(folder + "/mui/", common);
    }
}

bool KAppPluginWrappr::_loadPlugin()
{
    static const char where[] = "KAppPluginWrappr::_loadPlugin";
    // A folder without a version, as a build makes it, keeps the one that meta.json gives, rather than none.
    if (const QString version = KVeyUtil::splitNameVersion(m_pluginFolder).second;
        !version.isEmpty() || !m_metaData->contains("pluginversion"))
        m_metaData->setValue("pluginversion", version);
    if (isNewWebApp())
        return true;

    if (m_pluginPath.isEmpty()) {
        // Nothing to load: the package is most likely a web app that does not say so.
        m_failure = "app.json names no \"library\", and runinfo.json does not say \"withnodll\": true";
        logWarning(where, m_failure);
        return false;
    }
    PackageLibrary library(m_pluginFolder, m_pluginPath);
    const bool initializes = m_exports.takeEntryPoints(library);
    if (!library.isLoaded()) {
        m_failure = library.failure();
        logWarning(where, QString("load plugin %1 failed").arg(m_pluginPath), {{"error", m_failure}});
        return false;
    }
    if (!initializes) {
        m_failure = QString("the library %1 does not export Initialize").arg(m_pluginPath);
        logWarning(where, "dll not export Initialize function", {{"library", m_pluginPath}});
        return false;
    }
    return true;
}

bool KAppPluginWrappr::loadJsApiModule()
{
    static const char where[] = "KAppPluginWrappr::loadJsApiModule";
    for (const JsApiModule &module : jsApiModules()) {
        const auto [folder, path] = modulePath(module);
        logInfo(where, path);
        if (path.isEmpty())
            continue;
        if (PackageLibrary library(folder, path); library.isLoaded())
            m_exports.takeApiFactory(library);
        else
            logWarning(where, "load plugin failed", {{"error", library.failure()}});
    }
    return true;
}

QVector<KAppPluginWrappr::JsApiModule> KAppPluginWrappr::jsApiModules() const
{
    // Read from the app's own record each time: one kept for the process by id would give the modules of the version
    // that ran first to every later one, long after it has quit.
    QVector<JsApiModule> modules;
    if (!m_app)
        return modules;
    for (const QVariant &entry : m_app->record().apiHandlers()) {
        if (const QVariantMap module = entry.toMap(); !module.isEmpty())
            modules.append({module.value("name").toString(), module.value("entrydll").toString()});
    }
    return modules;
}

QPair<QString, QString> KAppPluginWrappr::modulePath(const JsApiModule &module) const
{
    const auto isNamed = [&](const QString &name) { return module.name.compare(name, Qt::CaseInsensitive) == 0; };
    if (isNamed(QFileInfo(m_pluginPath).completeBaseName()))
        return {m_pluginFolder, m_pluginPath};
    for (auto it = m_dependencies.begin(); it != m_dependencies.end(); ++it) {
        // A module is code of that dependency, so a name that leads out of its folder, as the app's own library may
        // not either, finds nothing.
        if (isNamed(it.key()))
            return {it.value(), vorn::packagefile::pathInside(it.value(), module.entryDll)};
    }
    return {};
}

bool KAppPluginWrappr::initialize(AppFrameWork::IKAppAdapter *adapter, const QVariantMap &params)
{
    if (isNewWebApp())
        return true;
    if (!m_exports.hasInitialize())
        return false;
    if (m_env)
        markLaunchStep(m_env->startParams(), m_app, BeginInitStep);
    // Should this wrapper go while the app's Initialize runs, as a reload replaces it, there is nobody to tell.
    const QPointer<KAppPluginWrappr> alive(this);
    if (const bool started = m_exports.initialize(adapter, params); started || !alive)
        return started;
    m_failure = QString("Initialize of %1 returned false").arg(m_pluginPath);
    logWarning("KAppPluginWrappr::initialize", m_failure);
    return false;
}

bool KAppPluginWrappr::initHandlers(KVeyJsApi *api)
{
    if (m_handlersInitialised)
        return true;
    if (!api)
        return false;
    // A package without factories tries again with the next page.
    m_handlersInitialised = m_exports.hasApiFactories();
    if (!m_exports.addApiHandlers(api))
        return false;
    api->initHandlers();
    return true;
}

QWidget *KAppPluginWrappr::createClientWidget(QWidget *parent)
{
    // The window goes on showing its loading page, so this is all that tells the app's writer.
    if (!m_exports.hasClientWidget()) {
        // A package that runs without a library gets here in a container that shows no page.
        m_failure = m_exports.runsWithoutLibrary()
                        ? QString("the container \"%1\" shows the view of a library, and the package has none")
                              .arg(m_app ? m_app->record().container() : QString())
                        : QString("the library %1 does not export CreateClientWidget").arg(m_pluginPath);
        logWarning("KAppPluginWrappr::createClientWidget", m_failure);
        return nullptr;
    }
    // The app makes its view in its window, which stays while the call runs, however it closes meanwhile.
    const QPointer<KAppPluginWrappr> alive(this);
    const QPointer<QWidget> view = m_exports.createClientWidget(parent);
    if (!view && alive) {
        m_failure = QString("CreateClientWidget of %1 returned no widget").arg(m_pluginPath);
        logWarning("KAppPluginWrappr::createClientWidget", m_failure);
    }
    return view;
}

QString KAppPluginWrappr::injectJsProvider()
{
    return m_metaData ? m_exports.injectJsProvider(m_metaData->data()) : QString();
}

void KAppPluginWrappr::destroy(const QVariantMap &params)
{
    m_exports.destroy(params);
}
