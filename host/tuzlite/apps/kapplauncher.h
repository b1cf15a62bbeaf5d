#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QString>
#include <QVariantMap>

#include <memory>

class KAppObj;
class QObject;
class QWidget;

/// Launches apps inside this process, whatever their "frmtype", through the framework's GetAppEntryObject.
///
/// The framework is loaded with the first launch and stays loaded. Apps outlive the launcher.
class TUZLITE_EXPORT KAppLauncher
{
public:
    KAppLauncher();
    ~KAppLauncher();

    /// True when the app's container is shown. The launch source is the parameter "src"; the parameter "openapp"
    /// and the launch marks are the host's to set, and replace any in \a params.
    bool launch(KAppObj &app, const QVariantMap &params = {}, QWidget *parent = nullptr);
    /// The same for an installed app's id or a package folder.
    bool launch(const QString &idOrFolder, const QVariantMap &params = {}, QWidget *parent = nullptr);

    /// Why the last launch failed, in one line.
    QString errorString() const { return m_error; }

private:
    QObject *entryObject();

    std::unique_ptr<QObject> m_entry;
    QString m_error;
};
