#pragma once

#include "tuzlite/appframework/appstartinfo.h"
#include "tuzlite/apps/kappmgr.h"

#include <QObject>
#include <QPointer>

class AppEntryObject;
class KAppObj;

/// Finds and launches the app of an independent process, once the host's app and plug-in managers are ready.
class KVeyAppManager : public QObject
{
    Q_OBJECT

public:
    explicit KVeyAppManager(QObject *parent);

    /// False without a host app manager. Anything that fails later is emitted as error().
    virtual bool start(const AppFrameWork::AppStartInfo &info);
    /// Launches an app that is named later; only a spare's manager can.
    virtual bool startApp(const QString &appId, const QString &src, const QVariantMap &arguments);
    /// Why the last launch failed, once error("launchapp") has come; see AppEntryObject::launchFailure().
    QString launchFailure() const;

signals:
    /// \a code is "getappmgr", "updateconfig", "getappobj" or "launchapp".
    void error(const QString &code);
    void onNotifyFocusQuit(const QString &code);

protected slots:
    virtual void onAppMgrInitFinished();
    virtual void onAppMgrLoadFinished();
    void onUpdateAppConfigFinished(const QString &taskId);

protected:
    /// Goes on to onAppMgrLoadFinished(): after an update of that type and argument, or without one when the
    /// commercial switch \a skipUpdateSwitch is on. \a operation names the caller in reports.
    void awaitAppMgr(const char *operation, const QString &skipUpdateSwitch, AppMgr::TaskType type,
                     const QVariant &argument);
    /// Launches \a app with \a info, whose "openapp" it takes from the app's record.
    bool launch(AppFrameWork::AppStartInfo info, KAppObj *app, const QVariantMap &contextParams);

private:
    KAppMgr *requireAppMgr(const char *operation);
    void awaitLoad(KAppMgr *manager);
    bool launchOrFail();
    bool launchApp();
    bool getApp();
    void report(const char *operation, const QString &result);

    AppFrameWork::AppStartInfo m_info;
    QPointer<KAppObj> m_app;
    AppEntryObject *m_entry = nullptr;
    QString m_taskId;
};
