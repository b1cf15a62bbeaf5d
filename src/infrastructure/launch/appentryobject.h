#pragma once

#include "quorvane_global.h"
#include "tuzlite/appframework/appstartinfo.h"
#include "tuzlite/apps/kappobj.h"

#include <QObject>

/// The way into the framework. It keeps nothing but the reason of its last launch, and one object can launch any
/// number of apps.
class QUORVANE_AUTOTEST_EXPORT AppEntryObject : public QObject
{
    Q_OBJECT
    /// Why the last launch failed, in one line for the user, such as `"notes" was closed before it had started`; empty
    /// when it did not fail. The host reads it by name.
    Q_PROPERTY(QString launchFailure READ launchFailure)

public:
    /// What the host calls, through the meta-object system.
    Q_INVOKABLE bool launchApp(KAppObj &app, KAppContext context);

    /// True when the app's container is shown; its package may still fail to load. A launch that fails is reported to
    /// the run monitor, leaves nothing behind, and says why in launchFailure().
    bool launchApp(const AppFrameWork::AppStartInfo &info, KAppObj *app, KAppContext *context);

    QString launchFailure() const { return m_launchFailure; }

private:
    QString m_launchFailure;
};

/// A new AppEntryObject, which the caller owns.
extern "C" QUORVANE_EXPORT QObject *GetAppEntryObject();
