/*
 * Holds the state that the source files of KVeyCoreApplication share, from the launch description
 * to the listeners for later launches.
 */
#pragma once

#include "infrastructure/process/kfrmipcserver.h"
#include "infrastructure/process/kveyappmanager.h"
#include "infrastructure/process/kveycoreapplication.h"
#include "infrastructure/runtime/kappruntimeenv.h"

#include <QPointer>
#include <QVector>

#include <functional>

struct KVeyCoreApplication::Private
{
    AppFrameWork::AppStartInfo info;
    QPointer<KAppRuntimeEnv> currentApp;
    // Also set when loading failed.
    bool appLoadFinished = false;
    QVector<std::function<void()>> earlyLaunches; ///< later launches that came before the app could listen

    // Children of the application object.
    KCloudSvrProxy *cloudProxy = nullptr;
    KClientSvrProxy *clientProxy = nullptr;
    // In a spare this is a KVeyAppManagerEx.
    KVeyAppManager *appManager = nullptr;

    // Serves until the spare adopts an app; appListener then takes over.
    std::unique_ptr<KfrmIpcServer> preStartListener;
    std::unique_ptr<KfrmIpcServer> appListener;
    bool shellStartChecked = false;
};
