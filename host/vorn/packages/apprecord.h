#pragma once

#include "vorn/vorn_global.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace vorn {

/// A package's app.json: the host's record of an app. It needs no GUI, so the launcher can route a launch by it.
///
/// It is the one reader of the file. Each documented key is read through its accessor, which gives the key's default
/// for a value of the wrong kind, as for an absent one; value() is for the keys that an app adds of its own.
class VORN_EXPORT AppRecord
{
public:
    /// An invalid record.
    AppRecord() = default;
    /// A record that was not read from a file; \a values must hold the "id".
    AppRecord(const QString &folder, const QVariantMap &values);

    static AppRecord fromFolder(const QString &folder);
    /// Whether the package in \a folder has a record, good or bad: one without only serves others, as a dependency.
    static bool hasRecord(const QString &folder);
    /// The record of the highest installed version.
    static AppRecord installed(const QString &appId);
    /// The installed app of that id, or else the package in that folder.
    static AppRecord find(const QString &idOrFolder);

    bool isValid() const { return !m_folder.isEmpty(); }
    /// Why the record is invalid, in one line.
    QString errorString() const { return m_error; }
    /// A line for each documented key of the file that held a value of the wrong kind, as
    /// `<folder>/app.json: "wndsize" should be …`; empty when none did. Such a key reads as absent.
    QStringList shapeErrors() const { return m_shapeErrors; }

    QString id() const;
    /// The display name, or the id for an app without one.
    QString name() const;
    /// "name" as the record gives it; empty when it gives none.
    QString givenName() const;
    /// "description"; empty when there is none.
    QString description() const;
    QString folder() const { return m_folder; }
    QString libraryPath() const;
    QStringList dependencyNames() const;
    /// "launcherType", such as "appframework".
    QString launcherType() const;
    /// "frmtype", such as "independent" or "component".
    QString frameType() const;
    bool isIndependent() const;
    /// "container": the name of the kind of window that holds the app, such as "webWindow".
    QString container() const;
    /// "wndsize", as "width,height"; empty when the record gives none.
    QString windowSize() const;
    /// "can_resize"; false when absent.
    bool canResize() const;
    /// "withtitlebar"; true when absent.
    bool hasTitlebar() const;
    /// "hidecontainer": whether the window stays hidden until the app shows it.
    bool hidesContainer() const;
    /// "appFrameworkSetting.windowState", the Qt::WindowState of the first show; 0 when absent.
    int windowState() const;
    /// "pluginName", the name under which the plug-in manager knows the app; the id by default.
    QString pluginName() const;
    /// "multiple_instance": whether each launch starts a process of its own.
    bool allowsManyInstances() const;
    /// "openapp": whether the app is an open app, whose page has the open platform's script root.
    bool isOpenApp() const;
    /// "switchskin": whether the app follows the skin of the host; true when absent.
    bool switchesSkin() const;
    /// "extends.apiHandler": the script API modules, each an object with "name" and "entrydll".
    QVariantList apiHandlers() const;
    /// Whether the app is shown in the host window, as a tab or in its side pane, and so runs in the process that
    /// shows that window.
    bool docksInHostWindow() const;
    /// The address of the app's first process on the launcher's channel: "instanceId", or else the id.
    QString instanceId() const;
    /// A dotted key reaches into objects. A documented key has its accessor, which says its default.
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
    QStringList m_shapeErrors;
};

} // namespace vorn
