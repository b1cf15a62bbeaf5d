#pragma once

#include "infrastructure/process/kveyappmanager.h"

/// The app manager of a spare process: it gets ready without an app, and launches the one that it is asked for.
class KVeyAppManagerEx : public KVeyAppManager
{
    Q_OBJECT

public:
    using KVeyAppManager::KVeyAppManager;

    bool start(const AppFrameWork::AppStartInfo &info) override;
    bool startApp(const QString &appId, const QString &src, const QVariantMap &arguments) override;

    static bool isMultipleInstance(const QString &appId);
    /// The address of the app's first process on the launcher's channel.
    static QString instanceIdOf(const QString &appId);

signals:
    void AppReady();

protected:
    void onAppMgrInitFinished() override;
    void onAppMgrLoadFinished() override;
};
