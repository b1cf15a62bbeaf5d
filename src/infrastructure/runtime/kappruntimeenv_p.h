#pragma once

#include "infrastructure/launch/launchtimetracker.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/releaseenv.h"

#include <QPointer>

#include <optional>

class KAccountAdapter;
class KVeyAppLog;
class KVeySandbox;

/// The state of a KAppRuntimeEnv. The owned objects go in the reverse of this order: the log closes its file before the
/// sandbox clears the folders.
struct KAppRuntimeEnvPrivate
{
    std::unique_ptr<KAccountAdapter> account;
    std::optional<ReleaseEnv> releaseMarker;
    std::unique_ptr<KVeySandbox> sandbox;
    std::unique_ptr<KVeyAppLog> logger;

    // Children of the environment
    KAppEventsHandler *eventsHandler = nullptr;
    AppFrameWork::IKBrowserDelegate *browserDelegate = nullptr;
    QPointer<KAppPluginLoader> pluginLoader;

    QPointer<KAppObj> app;
    QPointer<KVeyJsApi> api;
    AppFrameWork::IKAppContainer *container = nullptr;

    AppFrameWork::AppStartInfo startInfo;
    AppFrameWork::AppInfo appInfo;

    KAppRuntimeEnv::Stage stage = KAppRuntimeEnv::Stage::Made;
    /// The app asked to end (quitApp()), as opposed to a close that it was asked about.
    bool quitRequested = false;
    /// Set as the app enters Stage::Running, and kept through its close (a reload leaves it set).
    bool pluginLoaded = false;
    bool closeOpPanelResponded = false;
    int pageType = -1;
    /// Calls into the app's library that have not returned yet (beginAppCall()).
    int appCalls = 0;
    /// The container went during such a call, whose return ends the app.
    bool endAfterAppCall = false;
    /// The window while such calls run, whose deletion, as its close asks for it, waits until the last has returned.
    QPointer<QWidget> heldWindow;
    bool windowDeletionAsked = false;
    /// The plug-in that makes the app's container, when it could not be loaded.
    QString missingProvider;
    LaunchTimeTracker launchTimes = LaunchTimeTracker::ofProcess();

    QVariantMap corvixConfig;
    bool configSheetArrived = false;
    QString frameChannelCode;
    QString panelChannelCode;

    ~KAppRuntimeEnvPrivate();
};
