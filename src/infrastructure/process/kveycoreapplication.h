#pragma once

#include "quorvane_global.h"
#include "tuzlite/apps/kcoreapplication.h"

#include <QVariantMap>

#include <memory>

class KAppRuntimeEnv;

namespace AppFrameWork {
struct AppStartInfo;
}

/// The application object of an independent app process: it starts the services that the app needs, has the app
/// launched, and takes the launches that other processes hand over. With "/prestart" the process is a spare, which
/// waits until it is told which app to run.
class QUORVANE_AUTOTEST_EXPORT KVeyCoreApplication : public KCoreApplication
{
    Q_OBJECT

public:
    KVeyCoreApplication(int &argc, char **argv, const QString &applicationName);
    ~KVeyCoreApplication() override;

    /// Null inside the host process.
    static KVeyCoreApplication *instance();

    /// True when this is the app's first process, which then listens for later ones; false when the launch has
    /// been handed over to the first.
    bool checkSingleInstance(const AppFrameWork::AppStartInfo &info);
    /// Called once, before the event loop. Failures of the launch are reported from the event loop.
    bool init(const AppFrameWork::AppStartInfo &info);

    /// Both are null before init().
    KCloudSvrProxy *cloudSvrProxy() override;
    KClientSvrProxy *clientSvrProxy() override;

    /// Called by the launch worker with the environment it has just made, which is held weakly.
    void setCurrentApp(KAppRuntimeEnv *env);
    /// Loads the UI-automation driver, where one is installed. Called when the app's code has loaded.
    void loadExtensionDriver();

private slots:
    void onFpccombInitFinished();
    void onIpcMessage(const QString &message);
    void onAppWindowCreated(const QVariantMap &);
    void onAppManagerError(const QString &code);
    void onAppReady();
    void onPreIpcMessage(const QString &message);
    void onAppIpcMessage(const QString &message);
    void startPreStart();
    void onLastWindowClosed();
    void onAboutToQuit();
    void onContainerDestoyed();

private:
    void startAppManager();
    void startSpareManager();
    void deliverEarlyLaunches();
    void applyTheme();
    void watchShellConfiguration();
    void reportAppManagerError(const QString &code);
    static bool needRunShell();

    struct Private;
    std::unique_ptr<Private> d;
};
