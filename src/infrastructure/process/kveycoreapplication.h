#pragma once

#include "quorvane_global.h"
#include "tuzlite/apps/kcoreapplication.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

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
    // kveycoreapplication.cpp
    KVeyCoreApplication(int &argc, char **argv, const QString &applicationName);
    ~KVeyCoreApplication() override;

    /// Null inside the host process.
    static KVeyCoreApplication *instance();
    /// Called once, before the event loop. Failures of the launch are reported from the event loop.
    bool init(const AppFrameWork::AppStartInfo &info);

    /// Both are null before init().
    KCloudSvrProxy *cloudSvrProxy() override;
    KClientSvrProxy *clientSvrProxy() override;

    /// Called by the launch worker with the environment it has just made, which is held weakly.
    void setCurrentApp(KAppRuntimeEnv *env);
    /// Loads the UI-automation driver, where one is installed. Called when the app's code has loaded.
    void loadExtensionDriver();

    // kveycoreapplication_handoff.cpp
    /// True when this is the app's first process, which then listens for later ones; false when the launch has
    /// been handed over to the first.
    bool checkSingleInstance(const AppFrameWork::AppStartInfo &info);

private slots:
    // kveycoreapplication.cpp
    void onFpccombInitFinished();
    void onAppWindowCreated(const QVariantMap &);
    void onAppManagerError(const QString &code);
    void onLastWindowClosed();
    void onAboutToQuit();
    void onContainerDestoyed();

    // kveycoreapplication_handoff.cpp
    void onIpcMessage(const QString &message);
    void onAppIpcMessage(const QString &message);

    // kveycoreapplication_spare.cpp
    void onAppReady();
    void onPreIpcMessage(const QString &message);
    void startPreStart();

private:
    struct Private;

    // kveycoreapplication.cpp
    void startAppManager();
    void applyTheme();
    void watchShellConfiguration();
    void reportAppManagerError(const QString &code);
    static bool needRunShell();

    // kveycoreapplication_spare.cpp
    void startSpareManager();

    // kveycoreapplication_handoff.cpp
    void deliverEarlyLaunches();
    /// What loading the app's package found wrong with its files; none before it has loaded.
    std::optional<QStringList> packageProblems() const;

    std::unique_ptr<Private> d;
};
