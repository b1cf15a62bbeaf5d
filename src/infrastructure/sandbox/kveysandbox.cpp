#include "infrastructure/sandbox/kveysandbox.h"

#include "infrastructure/runtime/kappruntimeenv.h"
#include "vorn/config/settings.h"

#include <QDir>

KVeySandbox::KVeySandbox(KAppRuntimeEnv *env, qint64 launchTime)
    : m_env(env)
    , m_appId(env->getAppInfo().appId)
    , m_folders(m_appId, launchTime)
{
}

KVeySandbox::~KVeySandbox()
{
    m_folders.purge();
}

bool KVeySandbox::setValue(const QString &key, const QVariant &value)
{
    vorn::KPluginsSettings settings(m_appId);
    settings.setValue(key, value);
    return settings.sync();
}

QVariant KVeySandbox::value(const QString &key, const QVariant &defaultValue)
{
    return vorn::KPluginsSettings(m_appId).value(key, defaultValue);
}

QString KVeySandbox::pluginDir()
{
    return m_env->getAppStartInfo().pluginDir;
}

QString KVeySandbox::dataPath()
{
    QDir().mkpath(m_folders.tempFolder());
    return m_folders.tempFolder();
}
