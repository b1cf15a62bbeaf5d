/*
 * Gives an app its stored values and its folders. A value is written only once its own size and
 * the total of the app's values pass their limits; the reason for a refusal or a failed write
 * stays in m_error until the next setValue(). No settings object is kept between calls.
 */
#include "infrastructure/sandbox/kveysandbox.h"

#include "infrastructure/runtime/kappruntimeenv.h"
#include "vorn/config/settings.h"

#include <QDataStream>
#include <QDir>

namespace {

QString inMebibytes(qint64 size)
{
    // Integer division rounds down: 1572864 bytes read as "1 MiB".
    return QString("%1 MiB").arg(size / (1024 * 1024));
}

qint64 sizeOf(const QVariant &value)
{
    if (value.userType() == QMetaType::QString)
        return value.toString().toUtf8().size();
    if (value.userType() == QMetaType::QByteArray)
        return value.toByteArray().size();
    // Other types count as their serialised form, header included: an int takes 4 bytes of type, 1
    // null flag and 4 of value, so 9.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes.size();
}

/// Why \a value may not be stored under \a key among the values that \a settings holds; empty when it may.
QString refusal(const vorn::SettingsFile &settings, const QString &key, const QVariant &value)
{
    const qint64 size = sizeOf(value);
    if (size > KVeySandbox::MaxValueSize)
        return QString("a value may take at most %1, and this one takes %2 bytes")
            .arg(inMebibytes(KVeySandbox::MaxValueSize))
            .arg(size);

    // Keys count too, and the value being replaced does not: a 3-byte key with a new value of 30
    // bytes, beside another entry of 7, makes 3 + 30 + 7 = 40, whatever the key held before.
    qint64 total = sizeOf(key) + size;
    for (const QString &other : settings.allKeys()) {
        if (other != key)
            total += sizeOf(other) + sizeOf(settings.value(other));
    }
    if (total > KVeySandbox::MaxValuesSize)
        return QString("an app may keep at most %1 of values, and with this one its values would take %2 bytes")
            .arg(inMebibytes(KVeySandbox::MaxValuesSize))
            .arg(total);
    return {};
}

} // namespace

KVeySandbox::KVeySandbox(KAppRuntimeEnv *env, qint64 launchTime)
    : m_env(env)
    , m_appId(env->getAppInfo().appId)
    , m_folders(m_appId, launchTime)
{
}

KVeySandbox::~KVeySandbox()
{
    // Paths that dataPath() gave out must not be relied on after this.
    m_folders.purge();
}

bool KVeySandbox::setValue(const QString &key, const QVariant &value)
{
    vorn::KPluginsSettings settings(m_appId);
    // Also clears the error of an earlier call when the value is accepted.
    m_error = refusal(settings, key, value);
    if (!m_error.isEmpty())
        return false;
    settings.setValue(key, value);
    if (!settings.sync())
        m_error = "the app's settings file cannot be written";
    return m_error.isEmpty();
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
    // Repeated on each call, since mkpath() accepts an existing folder and restores one removed
    // meanwhile.
    QDir().mkpath(m_folders.tempFolder());
    return m_folders.tempFolder();
}
