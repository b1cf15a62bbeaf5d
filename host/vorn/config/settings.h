#pragma once

#include "vorn/vorn_global.h"

#include <QSettings>
#include <QVector>

#include <optional>

namespace vorn {

/// An INI file in the home that all processes share. Make one for each use: its changes are written, atomically, by
/// sync() or else when the object goes, and are seen by this object at once and by every other reader once written.
/// A change that cannot be written, on a full disk for one, is reported on stderr with the file's name and dropped, so
/// that what any reader sees is what the file holds. A malformed file is reported and read as far as possible, but
/// never overwritten. Anything but a regular file under the name is reported, and neither read nor written.
class VORN_EXPORT SettingsFile
{
public:
    explicit SettingsFile(const QString &path);
    ~SettingsFile();
    Q_DISABLE_COPY_MOVE(SettingsFile)

    void beginGroup(const QString &name) { m_settings.beginGroup(name); }

    bool contains(const QString &key) const { return !key.isEmpty() && m_settings.contains(key); }
    /// The keys under the current group that the file holds, as value() takes them; changes that are not written yet
    /// are not among them.
    QStringList allKeys() const { return m_settings.allKeys(); }
    QVariant value(const QString &key, const QVariant &defaultValue = {}) const;
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);

    /// Writes the changes made since the last call. False when any of them is not in the file: it is then as it was,
    /// and the changes are gone.
    bool sync();

private:
    /// One setValue(), or one remove() when it has no value.
    struct Change
    {
        QString group;
        QString key;
        std::optional<QVariant> value;
    };

    bool checkWellFormed() const;
    /// The last change made to the key or to a group that holds it; null when there is none.
    const Change *changeOf(const QString &key) const;

    const bool m_regular;
    QSettings m_settings;
    QVector<Change> m_changes;
    bool m_refused = false;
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
/// False when the value could not be stored.
VORN_EXPORT bool setValue(const QString &key, const QVariant &value);
} // namespace qzv

} // namespace vorn
