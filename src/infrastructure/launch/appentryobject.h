#pragma once

#include "quorvane_global.h"
#include "tuzlite/appframework/appstartinfo.h"
#include "tuzlite/apps/kappobj.h"

#include <QObject>

/// The way into the framework. It keeps no state, and one object can launch any number of apps.
class QUORVANE_AUTOTEST_EXPORT AppEntryObject : public QObject
{
    Q_OBJECT

public:
    /// What the host calls, through the meta-object system.
    Q_INVOKABLE bool launchApp(KAppObj &app, KAppContext context);

    /// True when the app's container is shown; its package may still fail to load. A launch that fails is reported to
    /// the run monitor and leaves nothing behind.
    bool launchApp(const AppFrameWork::AppStartInfo &info, KAppObj *app, KAppContext *context);
};

/// A new AppEntryObject, which the caller owns.
extern "C" QUORVANE_EXPORT QObject *GetAppEntryObject();
