/*
 * Finds the panel manager of the plug-in grantwell, and gathers from an app's environment what a
 * panel request needs.
 */
#include "infrastructure/operations/operationpanels.h"

#include "infrastructure/runtime/kappruntimeenv.h"
#include "tuzlite/apps/kpluginmanager.h"
#include "vorn/packages/siblinglibrary.h"

AppOperationPanelMgr *resolveOperationPanelMgr()
{
    static const char name[] = "grantwell";
    KPluginManager *plugins = KPluginManager::getInstance();
    if (!plugins)
        return nullptr;
    KPlugin *plugin = plugins->getPlugin(name);
    const bool loaded = plugin && plugin->load() == KPlugin::Loaded;

    // A plug-in that is unknown or does not load is not given up yet: the path that the plug-in
    // manager has for the name is tried instead.
    vorn::SiblingLibrary library(name, loaded ? plugin->localPath() : plugins->getPluginPath(name));
    const auto getManager = library.resolve<AppOperationPanelMgr *(*)()>("GetAppOperationPanelMgr");
    // The manager is used after the local library object has gone, so the library itself must stay
    // loaded.
    return getManager ? getManager() : nullptr;
}

QVariantMap operationPanelConfig(KAppRuntimeEnv &env)
{
    return env.metaDataMap().value("operationpanelcfg").toMap();
}

OperationPanelRequest operationPanelRequest(KAppRuntimeEnv &env, const QString &channelCode)
{
    OperationPanelRequest request;
    request.channelCode = channelCode;
    request.src = env.getAppInfo().src;
    request.appId = env.getAppInfo().appId;
    request.funcName = env.getAppInfo().appName;
    request.parent = env.containerWidget();
    return request;
}
