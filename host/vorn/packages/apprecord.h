#pragma once

#include "vorn/vorn_global.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace vorn {

/// A package's app.json: the host's record of an app. It needs no GUI, so the launcher can route a launch by it.
class VORN_EXPORT AppRecord
{
public:
    /// An invalid record.
    AppRecord() = default;
    /// A record that was not read from a file; \a values must hold the "id".
    AppRecord(const QString &folder, const QVariantMap &values);

    static AppRecord fromFolder(const QString &folder);
    /// The record of the highest installed version.
    static AppRecord installed(const QString &appId);
    /// The installed app of that id, or else the package in that folder.
    static AppRecord find(const QString &idOrFolder);

    bool isValid() const { return !m_folder.isEmpty(); }
    /// Why the record is invalid, in one line.
    QString errorString() const { return m_error; }
    /// The first documented key of the file that held a value of the wrong kind, as
    /// `<folder>/app.json: "wndsize" should be …`; empty when none did. Such a key reads as absent.
    QString shapeError() const { return m_shapeError; }

    QString id() const;
    /// The display name, or the id for an app without one.
    QString name() const;
    QString folder() const { return m_folder; }
    QString libraryPath() const;
    QStringList dependencyNames() const;
    bool isIndependent() const;
    /// Whether the app is shown in the host window, as a tab or in its side pane, and so runs in the process that
    /// shows that window.
    bool docksInHostWindow() const;
    /// The address of the app's first process on the launcher's channel: "instanceId", or else the id.
    QString instanceId() const;
    /// A dotted key reaches into objects. "pluginName" defaults to the id.
    QVariant value(const QString &key, const QVariant &defaultValue = {}) const;

    /// \a params with the entries that only the host may set: "openapp", "switchskin" for an independent app whose
    /// record forbids it, and the marks of a launch that began at \a startTime (milliseconds since 1970) and now goes
    /// to the framework.
    QVariantMap launchParameters(QVariantMap params, qint64 startTime) const;
    /// The line that tells the user that the framework refused to launch the app.
    QString launchFailureText() const;

    bool operator==(const AppRecord &other) const;

private:
    static AppRecord failure(const QString &error);

    QString m_folder;
    QVariantMap m_values;
    QString m_error;
    QString m_shapeError;
};

} // namespace vorn
