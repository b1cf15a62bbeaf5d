/*
 * Takes one app from a start description to its launch through a chain of waits: the host
 * manager's initialisation, a configuration update unless a switch skips it, the manager's load,
 * and the plug-ins' load. Where a stage is already finished, control goes straight on; otherwise a
 * signal resumes it. start() keeps the description in m_info, which the later steps read because
 * the signals carry no launch data. Failures past the first check come out as error() with a short
 * code.
 */
#include "infrastructure/process/kveyappmanager.h"

#include "infrastructure/launch/appentryobject.h"
#include "infrastructure/launch/launchresult.h"
#include "infrastructure/launch/runmonitor.h"
#include "infrastructure/operations/toolbox.h"
#include "infrastructure/process/prereadthread.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/apps/kpluginmanager.h"
#include "vorn/config/cmvx.h"

KVeyAppManager::KVeyAppManager(QObject *parent)
    : QObject(parent)
{
    if (KAppMgr *manager = KAppMgr::getInstance())
        manager->init();
}

bool KVeyAppManager::start(const AppFrameWork::AppStartInfo &info)
{
    // Stored first, because onAppMgrInitFinished() may run inside this call and reads the app id
    // from here.
    m_info = info;
    KAppMgr *manager = KAppMgr::getInstance();
    if (!manager)
        return false;
    // On the direct path error() can be emitted before start() returns, so receivers have to be
    // connected beforehand.
    if (manager->isInited())
        onAppMgrInitFinished();
    else
        connect(manager, &KAppMgr::initFinished, this, &KVeyAppManager::onAppMgrInitFinished);
    return true;
}

bool KVeyAppManager::startApp(const QString &, const QString &, const QVariantMap &)
{
    // This manager's app is fixed by start(), so a later request is refused.
    return false;
}

void KVeyAppManager::onAppMgrInitFinished()
{
    awaitAppMgr("KVeyAppManager::onAppMgrInitFinished", "IndependentAppRunType", AppMgr::TaskType::Apps,
                QStringList{m_info.appId});
}

void KVeyAppManager::awaitAppMgr(const char *operation, const QString &skipUpdateSwitch, AppMgr::TaskType type,
                                 const QVariant &argument)
{
    KAppMgr *manager = requireAppMgr(operation);
    if (!manager)
        return;
    if (vorn::cmvx::support(skipUpdateSwitch)) {
        awaitLoad(manager);
        return;
    }
    connect(manager, &KAppMgr::updateAppConfigFinished, this, &KVeyAppManager::onUpdateAppConfigFinished);
    m_taskId = manager->updateAppConfig(type, argument);
    // An empty id counts as a failed request: nothing more is awaited and the chain ends with the
    // error.
    if (m_taskId.isEmpty()) {
        emit error("updateconfig");
        report(operation, "failed, update app config");
    }
}

void KVeyAppManager::onUpdateAppConfigFinished(const QString &taskId)
{
    // The signal also tells of other tasks. The test for empty keeps an empty id from matching an
    // m_taskId that was never set.
    if (taskId.isEmpty() || taskId != m_taskId)
        return;
    if (KAppMgr *manager = requireAppMgr("KVeyAppManager::onUpdateAppConfigFinished")) {
        disconnect(manager, &KAppMgr::updateAppConfigFinished, this, nullptr);
        awaitLoad(manager);
    }
}

void KVeyAppManager::awaitLoad(KAppMgr *manager)
{
    if (manager->isLoaded())
        onAppMgrLoadFinished();
    else
        connect(manager, &KAppMgr::loadFinished, this, &KVeyAppManager::onAppMgrLoadFinished);
}

void KVeyAppManager::onAppMgrLoadFinished()
{
    KPluginManager *plugins = KPluginManager::getInstance();
    if (!plugins->isLoadFinished()) {
        // Disconnecting first makes this a single shot: a repeated loadFinished cannot launch the
        // app twice.
        connect(plugins, &KPluginManager::loadFinished, this, [this, plugins] {
            plugins->disconnect(this);
            launchOrFail();
        });
    } else if (!launchOrFail()) {
        return;
    }
    // Reached after a successful launch or while the plug-ins still load; only an immediate
    // failure skips it.
    KAppMgr::getInstance()->updateAppConfig(AppMgr::TaskType::Framework, "quorframe");
}

bool KVeyAppManager::launchOrFail()
{
    const bool launched = launchApp();
    // m_app tells the two failures apart: it is set once the app has been found, so a null one
    // means that the lookup failed.
    if (!launched)
        emit error(m_app ? "launchapp" : "getappobj");
    return launched;
}

bool KVeyAppManager::launchApp()
{
    if (getApp())
        return launch(m_info, m_app, m_info.params);
    tinselbox::MonitorRecord record;
    record.module = "quorvane";
    record.scene = "setup appobj";
    record.fields = {{"appid", m_info.appId}};
    postMonitorRecord(record);
    report("KVeyAppManager::launchApp", launchResultText(LaunchResult::AppObjectIsNull));
    return false;
}

// \a app must not be null. \a info is a copy, so the "openapp" written here reaches neither m_info
// nor \a contextParams.
bool KVeyAppManager::launch(AppFrameWork::AppStartInfo info, KAppObj *app, const QVariantMap &contextParams)
{
    // It lifts the check of the page's address, so it is never the sender's to set; and a bool, as a host's launch
    // gives it, where the command line and a spare's request give every parameter as text.
    info.params.insert("openapp", app->record().isOpenApp());
    if (!m_entry) {
        m_entry = new AppEntryObject;
        m_entry->setParent(this);
    }
    KAppContext context;
    context.appId = info.appId;
    context.src = info.src;
    context.params = contextParams;
    return m_entry->launchApp(info, app, &context);
}

QString KVeyAppManager::launchFailure() const
{
    // Empty until launch() has created the entry, so a caller can tell that no launch has begun.
    return m_entry ? m_entry->launchFailure() : QString();
}

bool KVeyAppManager::getApp()
{
    // Once found, the app is kept, so load() and the preread are not repeated.
    if (m_app)
        return true;
    KAppMgr *manager = KAppMgr::getInstance();
    m_app = manager ? manager->getApp(m_info.appId) : nullptr;
    if (!m_app)
        return false;
    m_app->load();
    requestPreread(m_info.appId, m_app->folder());
    return true;
}

KAppMgr *KVeyAppManager::requireAppMgr(const char *operation)
{
    KAppMgr *manager = KAppMgr::getInstance();
    if (!manager) {
        emit error("getappmgr");
        report(operation, launchResultText(LaunchResult::AppManagerIsNull));
    }
    return manager;
}

/// Sends nothing for a spare, whose launch description names no app.
void KVeyAppManager::report(const char *operation, const QString &result)
{
    reportRunMonitor(m_info.params, m_info.appId, operation, result, m_info.src);
}
