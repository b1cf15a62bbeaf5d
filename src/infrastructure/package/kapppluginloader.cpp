/*
 * Takes an app from the host's app object to an initialised package. load() waits for the object,
 * onAppLoadSuccess() hands the folders to the environment, and loadPlugin() reads the package,
 * runs the app's code and checks its page. Listeners and the app's own code may end the app on the
 * way, so guarded pointers are tested again after them.
 */
#include "infrastructure/package/kapppluginloader.h"

#include "infrastructure/launch/launchtimetracker.h"
#include "infrastructure/package/kapppluginwrappr.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/util/logline.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/apps/kappobj.h"

KAppPluginLoader::KAppPluginLoader(QObject *parent, KAppRuntimeEnv *env, KAppObj *app)
    : QObject(parent)
    , m_app(app)
    , m_env(env)
{
}

bool KAppPluginLoader::load()
{
    if (!m_app) {
        emit pluginLoadFailed();
        return false;
    }
    if (m_app->isLoaded()) {
        // The outcome is signalled before load() returns, so listeners must be connected
        // beforehand. The true that follows does not mean that the package loaded.
        onAppLoadSuccess();
        return true;
    }

    // A reload comes here again, and must not hear the answer twice.
    m_app->disconnect(this);
    // Queued, so that the app's code starts from the event loop and not inside the host object's
    // signal.
    connect(m_app, &KAppObj::loadSuccess, this, &KAppPluginLoader::onAppLoadSuccess, Qt::QueuedConnection);
    connect(m_app, &KAppObj::loadFailed, this, &KAppPluginLoader::pluginLoadFailed);
    // A listener may run right here and the app object may go in it, hence the second test of
    // m_app.
    emit downloadDependencyPlugin();
    if (m_app)
        m_app->load();
    return true;
}

void KAppPluginLoader::onAppLoadSuccess()
{
    static const char where[] = "KAppPluginLoader::onAppLoadSuccess";
    logInfo(where, "start");
    // Comes before loadPlugin(), so directly connected listeners have run before the package's own
    // library is loaded.
    emit loadDependencyPlugin();

    if (m_app && m_env) {
        AppPluginDirInfo info{m_app->record().pluginName(), m_app->folder(), {}};
        const QMap<QString, QString> dependencies = m_app->dependencies();
        for (auto it = dependencies.begin(); it != dependencies.end(); ++it)
            info.dependencies.append({it.key(), it.value()});
        m_env->setPluginDirInfo(info);
    }

    // The app's Initialize may run an event loop, and the app may end in it.
    const QPointer<KAppPluginLoader> alive(this);
    // From here until alive is tested, only locals may be used; the log line keeps to that.
    const bool loaded = m_app && loadPlugin();
    (loaded ? logInfo : logWarning)(where, "loadPlugin finished", {{"result", loaded}});
    if (alive)
        emit(loaded ? pluginLoadSucceeded() : pluginLoadFailed());
}

bool KAppPluginLoader::loadPlugin()
{
    KAppPluginWrappr *package = m_env ? pluginWrapperFor() : nullptr;
    if (!package || !package->load())
        return false;
    m_env->launchTimes().mark(LaunchTimeTracker::PackageLoaded);
    // A page that cannot be shown would leave the app on its loading page for good.
    const QPointer<KAppRuntimeEnv> env(m_env);
    // The order matters: the environment is tested after Initialize and before its next use. An
    // app without a browser delegate needs no page check.
    return package->initialize(m_env, {}) && env && (!env->browserDelegate() || package->checkWebPage(env));
}

KAppPluginWrappr *KAppPluginLoader::pluginWrapperFor()
{
    // Created once, so a reload reads into the same wrapper and the event handlers are not
    // registered twice.
    if (!m_wrapper && m_app && m_app->isLoaded()) {
        m_wrapper = new KAppPluginWrappr(this, m_app, m_env);
        if (m_env) {
            // The slots are named by strings, so renaming one in the wrapper needs the same change
            // here, which the compiler does not ask for.
            m_env->registEventsHandler(AppEvent::InitAppConfig, m_wrapper, "onSetAppConfig");
            m_env->registEventsHandler(AppEvent::AlterAppConfig, m_wrapper, "onAlterAppConfig");
        }
    }
    return m_wrapper;
}
