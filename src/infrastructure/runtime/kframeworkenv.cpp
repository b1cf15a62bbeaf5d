#include "infrastructure/runtime/kframeworkenv.h"

#include "infrastructure/package/addonsdir.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/kinstancemutex.h"
#include "infrastructure/skin/kveyskin.h"
#include "infrastructure/util/moduleinfo.h"
#include "tuzlite/telemetry/kdcinfoc.h"

#include <QResource>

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

} // namespace

KFrameworkEnv::KFrameworkEnv() = default;
KFrameworkEnv::~KFrameworkEnv()
{
    for (const QString &file : qAsConst(m_iconResources))
        QResource::unregisterResource(file);
}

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
    m_browserEnvs.insert(browserId, env);
    return true;
}

bool KFrameworkEnv::unregisterJsApiAppEnvMap(KAppRuntimeEnv *env)
{
    return eraseEnv(m_browserEnvs, env);
}

KAppRuntimeEnv *KFrameworkEnv::getAppEnv(int browserId) const
{
    return m_browserEnvs.value(browserId);
}

int KFrameworkEnv::getBrowserIdByAppEnv(KAppRuntimeEnv *env) const
{
    const auto entry = findEnv(m_browserEnvs, env);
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
