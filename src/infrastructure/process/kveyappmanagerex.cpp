/*
 * Gets a process ready with no app, then launches one on request. start() passes an empty
 * description to the base class, whose waits then run with a framework update in place of an
 * app's. When the plug-ins have loaded, AppReady() is emitted instead of a launch, and startApp()
 * later does the launching.
 */
#include "infrastructure/process/kveyappmanagerex.h"

#include "infrastructure/util/logline.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/apps/kpluginmanager.h"

namespace {

/// A spare may have waited for long, so it reads the record again.
KAppObj *findApp(const QString &appId)
{
    KAppMgr *manager = KAppMgr::getInstance();
    return manager ? manager->refreshApp(appId) : nullptr;
}

} // namespace

bool KVeyAppManagerEx::start(const AppFrameWork::AppStartInfo &)
{
    return KVeyAppManager::start({});
}

void KVeyAppManagerEx::onAppMgrInitFinished()
{
    constexpr char Operation[] = "KVeyAppManagerEx::onAppMgrInitFinished";
    traceLog({}, Operation);
    awaitAppMgr(Operation, "VeyAppPerRun", AppMgr::TaskType::Framework, "quorframe");
}

void KVeyAppManagerEx::onAppMgrLoadFinished()
{
    KPluginManager *plugins = KPluginManager::getInstance();
    if (plugins->isLoadFinished()) {
        // This may come while start() is still running, so AppReady() has to be connected before
        // it.
        emit AppReady();
        return;
    }
    connect(plugins, &KPluginManager::loadFinished, this, [this, plugins] {
        plugins->disconnect(this);
        emit AppReady();
    });
}

bool KVeyAppManagerEx::startApp(const QString &appId, const QString &src, const QVariantMap &arguments)
{
    KAppObj *app = findApp(appId);
    if (!app) {
        traceLog("not found app " + appId, "KVeyAppManagerEx::startApp");
        return false;
    }

    AppFrameWork::AppStartInfo info;
    info.appId = appId;
    info.src = src;
    info.appName = app->record().givenName();
    // "a.txt||b.txt" gives two files; without "file" the list is empty.
    info.files = arguments.value("file").toString().split('|', Qt::SkipEmptyParts);
    info.params = arguments;
    // Replaces any "size" among the arguments: a record's "800,600" becomes "800&600".
    info.params.insert("size", app->record().windowSize().replace(',', '&'));
    return launch(info, app, arguments);
}

bool KVeyAppManagerEx::isMultipleInstance(const QString &appId)
{
    const KAppObj *app = findApp(appId);
    // An app that is not found counts as single-instance.
    return app && app->record().allowsManyInstances();
}

QString KVeyAppManagerEx::instanceIdOf(const QString &appId)
{
    const KAppObj *app = findApp(appId);
    // Without a record the app id itself serves as the address.
    return app ? app->record().instanceId() : appId;
}
