#pragma once

#include "vorn/vorn_global.h"

#include <QSettings>

namespace vorn {

/// An INI file in the home that all processes share. Make one for each use: it is written, atomically, when the
/// object goes. A malformed file is reported and read as far as possible, but never overwritten. Anything but a regular
/// file under the name is reported, and neither read nor written.
class VORN_EXPORT SettingsFile
{
public:
    explicit SettingsFile(const QString &path);
    ~SettingsFile();
    Q_DISABLE_COPY_MOVE(SettingsFile)

    void beginGroup(const QString &name) { m_settings.beginGroup(name); }

    bool contains(const QString &key) const { return !key.isEmpty() && m_settings.contains(key); }
    QVariant value(const QString &key, const QVariant &defaultValue = {}) const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);

private:
    bool checkWellFormed() const;

    const bool m_regular;
    QSettings m_settings;
    bool m_changed = false;
};

/// The plug-ins' and the apps' settings: plugins.ini, with one group for each.
class VORN_EXPORT KPluginsSettings : public SettingsFile
{
public:
    /// Opens the file inside \a group, when one is given.
    explicit KPluginsSettings(const QString &group = {});
};

/// The user's settings for this version of the suite.
class VORN_EXPORT KVersionSettings : public SettingsFile
{
public:
    KVersionSettings();
};

/// What the cloud service remembers about its users.
class VORN_EXPORT KCloudSettings : public SettingsFile
{
public:
    KCloudSettings();
};

/// The host's configuration store.
namespace qzv {
VORN_EXPORT QVariant value(const QString &key, const QVariant &defaultValue = {});
VORN_EXPORT void setValue(const QString &key, const QVariant &value);
} // namespace qzv

} // namespace vorn
