#include "infrastructure/runtime/kframeworkenv.h"

#include "infrastructure/package/addonsdir.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/kinstancemutex.h"
#include "infrastructure/skin/kveyskin.h"
#include "infrastructure/util/moduleinfo.h"
#include "tuzlite/script/ituzjscore.h"
#include "tuzlite/skin/kresourcefiles.h"
#include "tuzlite/telemetry/kdcinfoc.h"

namespace {

/// The first entry of a registry that holds the live environment \a env.
template <typename Map>
auto findEnv(Map &map, const KAppRuntimeEnv *env)
{
    return std::find_if(map.begin(), map.end(), [env](const auto &entry) { return entry && entry == env; });
}

template <typename Map>
bool eraseEnv(Map &map, const KAppRuntimeEnv *env)
{
    const auto entry = findEnv(map, env);
    if (entry == map.end())
        return false;
    map.erase(entry);
    return true;
}

/// Whether the script core still has the browser \a browserId. Its ids are never used again, so an entry whose browser
/// has ended names no browser at all: it neither finds an app nor counts as one of its browsers.
bool browserLives(int browserId)
{
    ITUZJSCore *core = tuzlite::GetTUZJSCore();
    return core && core->browserById(browserId);
}

/// The first entry, in ascending id order, for a browser of the live environment \a env that \a lives.
template <typename Map>
auto findBrowser(Map &map, const KAppRuntimeEnv *env, bool lives)
{
    auto entry = map.begin();
    while (entry != map.end() && !(*entry && *entry == env && browserLives(entry.key()) == lives))
        ++entry;
    return entry;
}

} // namespace

KFrameworkEnv::KFrameworkEnv()
    : m_iconResources(std::make_unique<KResourceFiles>())
{
}

KFrameworkEnv::~KFrameworkEnv() = default;

KFrameworkEnv &KFrameworkEnv::instance()
{
    static KFrameworkEnv env;
    return env;
}

void KFrameworkEnv::addApp()
{
    if (++m_appCount == 1 && m_skin)
        m_skin->onFirstAppStarted();
}

void KFrameworkEnv::removeApp()
{
    if (--m_appCount == 0 && m_skin)
        m_skin->onLastAppEnded();
}

bool KFrameworkEnv::registerAppEnvMap(const QString &appId, KAppRuntimeEnv *env)
{
    m_appEnvs.insert(appId, env);
    return true;
}

bool KFrameworkEnv::unregisterAppEnvMap(KAppRuntimeEnv *env)
{
    return eraseEnv(m_appEnvs, env);
}

QList<QPointer<KAppRuntimeEnv>> KFrameworkEnv::getAppEnvList(const QString &appId) const
{
    return m_appEnvs.values(appId);
}

bool KFrameworkEnv::registerJsApiAppEnvMap(int browserId, KAppRuntimeEnv *env)
{
    if (m_browserEnvs.contains(browserId))
        return false;
    // Those of the browsers that have ended go now; no reader sees them anyway.
    for (auto entry = m_browserEnvs.begin(); entry != m_browserEnvs.end();)
        entry = browserLives(entry.key()) ? std::next(entry) : m_browserEnvs.erase(entry);
    m_browserEnvs.insert(browserId, env);
    return true;
}

bool KFrameworkEnv::unregisterJsApiAppEnvMap(KAppRuntimeEnv *env)
{
    // Called when a browser of the app has failed, and by then the script core has let it go: its entry is the one to
    // drop, rather than that of another browser of the app that still runs.
    auto entry = findBrowser(m_browserEnvs, env, false);
    if (entry == m_browserEnvs.end())
        entry = findEnv(m_browserEnvs, env);
    if (entry == m_browserEnvs.end())
        return false;
    m_browserEnvs.erase(entry);
    return true;
}

KAppRuntimeEnv *KFrameworkEnv::getAppEnv(int browserId) const
{
    return browserLives(browserId) ? m_browserEnvs.value(browserId) : nullptr;
}

int KFrameworkEnv::getBrowserIdByAppEnv(KAppRuntimeEnv *env) const
{
    const auto entry = findBrowser(m_browserEnvs, env, true);
    return entry == m_browserEnvs.end() ? -1 : entry.key();
}

bool KFrameworkEnv::firstInstance(const QString &appId)
{
    if (!m_instanceMutex)
        m_instanceMutex = std::make_unique<KInstanceMutex>(appId);
    return m_instanceMutex->isHeld();
}

void KFrameworkEnv::clearInstance()
{
    if (m_instanceMutex)
        m_instanceMutex->release();
}

bool KFrameworkEnv::isFirstAppInstance(const QString &appId)
{
    return KInstanceMutex(appId).isHeld();
}

bool KFrameworkEnv::holdApp(const QString &appId)
{
    if (m_heldMutex && m_heldMutex->isHeld())
        return false;
    m_heldMutex = std::make_unique<KInstanceMutex>(appId);
    return m_heldMutex->isHeld();
}

void KFrameworkEnv::releaseApp()
{
    m_heldMutex.reset();
}

QString KFrameworkEnv::getFrameworkDataDir()
{
    const QString path = addonsDir(AddonsKind::Data, false) + "/quorframe";
    QDir().mkpath(path);
    return path;
}

QString KFrameworkEnv::getFrameworkVer() const
{
    return frameworkFileVersion();
}

void KFrameworkEnv::rookly(const QString &appName, const QString &src, const QString &pluginVersion,
                           const QString &eventName, const QMap<QString, QString> &fields)
{
    TelemetryFields completed = fields;
    completed.insert(
        {{"appname", appName}, {"src", src}, {"plugin_version", pluginVersion}, {"framework", getFrameworkVer()}});
    KDcInfoC::instance()->postGeneralEvent(eventName, completed);
}
