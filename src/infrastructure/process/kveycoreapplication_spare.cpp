// Part of KVeyCoreApplication: the life of a spare process: getting ready, adopting an app, starting the next.

#include "infrastructure/launch/launchtimetracker.h"
#include "infrastructure/process/hostchannel.h"
#include "infrastructure/process/kveyappmanagerex.h"
#include "infrastructure/process/kveycoreapplication_p.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/runtime/runtimecollaborators.h"
#include "infrastructure/util/logline.h"
#include "vorn/ipc/localsocket.h"
#include "vorn/ipc/spareprocess.h"

#include <QSslConfiguration>

void KVeyCoreApplication::startSpareManager()
{
    auto *manager = new KVeyAppManagerEx(this);
    d->appManager = manager;
    connect(manager, &KVeyAppManager::error, this, &KVeyCoreApplication::onAppManagerError, Qt::QueuedConnection);
    connect(manager, &KVeyAppManagerEx::AppReady, this, &KVeyCoreApplication::onAppReady);
    manager->start(d->info);

    // All that the adopted app would otherwise wait for.
    KFrameworkEnv::instance().init(d->info);
    QSslConfiguration::defaultConfiguration();
    if (const auto &start = RuntimeCollaborators::instance().startWebEngine)
        start();
}

void KVeyCoreApplication::onAppReady()
{
    traceLog({}, "KVeyCoreApplication::onAppReady");
    d->preStartListener = std::make_unique<KfrmIpcServer>();
    connect(d->preStartListener.get(), &KfrmIpcServer::IpcMessage, this, &KVeyCoreApplication::onPreIpcMessage);
    d->preStartListener->listen(vorn::localsocket::SpareName);
}

void KVeyCoreApplication::onPreIpcMessage(const QString &message)
{
    const LaunchRequest request = LaunchRequest::fromJson(message);
    KFrameworkEnv &framework = KFrameworkEnv::instance();

    // The lock is taken before the launch, or another process could start the same app meanwhile.
    const bool needsLock = getAppMgr()->getApp(request.app) && !KVeyAppManagerEx::isMultipleInstance(request.app);
    if (needsLock && !(framework.isFirstAppInstance(request.app) && framework.holdApp(request.app))) {
        if (!sendToInstance(KVeyAppManagerEx::instanceIdOf(request.app), request.parameters()))
            d->preStartListener->refuseMessage();
        return;
    }
    LaunchTimeTracker::markProcessStart();
    if (!d->appManager->startApp(request.app, request.src, request.arguments)) {
        framework.releaseApp();
        d->preStartListener->refuseMessage();
        return;
    }

    // From here on this is the app's process: later launches look for it at the app's address.
    d->info.appId = request.app;
    d->info.src = request.src;
    unregisterHostReceiver();
    if (needsLock) {
        setHostInstanceId(KVeyAppManagerEx::instanceIdOf(request.app));
        registerHostReceiver(this);
    }

    d->preStartListener->close();
    d->preStartListener.release()->deleteLater();
    d->appListener = std::make_unique<KfrmIpcServer>();
    connect(d->appListener.get(), &KfrmIpcServer::IpcMessage, this, &KVeyCoreApplication::onAppIpcMessage);
    d->appListener->listen(vorn::localsocket::adoptedAppName(request.app));
    QMetaObject::invokeMethod(this, &KVeyCoreApplication::startPreStart, Qt::QueuedConnection);
}

void KVeyCoreApplication::startPreStart()
{
    traceLog({}, "KVeyCoreApplication::startPreStart");
    KFrameworkEnv::instance().clearInstance();
    vorn::spareprocess::start();
}
