/*
 * Turns a plug-in name into a folder and keeps the KPlugin objects by name. getPlugin() looks the
 * folder up afresh on each call, and makes a new object when the folder has changed.
 */
#include "tuzlite/apps/kpluginmanager.h"

#include "tuzlite/apps/kcoreapplication.h"
#include "vorn/config/pluginconfig.h"
#include "vorn/packages/packagepool.h"

#include <QTimer>

#include <utility>

KPluginManager *KPluginManager::getInstance()
{
    KCoreApplication *application = KCoreApplication::instance();
    return application ? application->getPluginMgr() : nullptr;
}

KPlugin *KPluginManager::getPlugin(const QString &name)
{
    const QString folder = getPluginPath(name);
    if (folder.isEmpty())
        return nullptr;
    KPlugin *&plugin = m_plugins[name];
    if (!plugin || plugin->localPath() != folder)
        plugin = new KPlugin(name, folder, this);
    return plugin;
}

QString KPluginManager::getPluginPath(const QString &name)
{
    // A disabled name is answered like a missing one, so an app that depends on it does not load.
    if (vorn::pluginconfig::isDisabled(name))
        return {};
    const QString folder = vorn::pluginconfig::getPluginPath(name);
    return folder.isEmpty() ? vorn::packagepool::find(name) : folder;
}

void KPluginManager::reload()
{
    // False here means that a reload is already queued, and this request joins it.
    if (!std::exchange(m_loadFinished, false))
        return;
    QTimer::singleShot(0, this, [this] {
        // The hash is emptied before the objects go, so a later getPlugin() makes new ones.
        for (KPlugin *plugin : std::exchange(m_plugins, {}))
            plugin->deleteLater();
        m_loadFinished = true;
        emit loadFinished();
    });
}
