/*
 * Gives the pin handlers their common ground: it reads the app's data from the runtime
 * environment, builds the command object and routes its four results to virtual slots. A derived
 * constructor must call createCommands() before anything uses commands(), which dereferences the
 * pointer unchecked. The environment may disappear at any time, so each access tests it and falls
 * back to an empty value or null.
 */
#include "actions/quickaccess/khalyonwebapphandler.h"

#include "actions/quickaccess/khalyonwebappexternalaccess.h"
#include "infrastructure/package/packagepath.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "opensdk/tabappevent.h"
#include "tuzlite/apps/kappobj.h"

#include <QDir>

KHalyonWebAppHandler::KHalyonWebAppHandler(QObject *parent, KAppRuntimeEnv *env)
    : QObject(parent)
    , m_env(env)
{
}

KHalyonWebAppHandler::~KHalyonWebAppHandler() = default;

void KHalyonWebAppHandler::createCommands(const QString &iconPath, const QString &scene, const QString &guide)
{
    using Access = KHalyonWebAppExternalAccess;
    using Self = KHalyonWebAppHandler;

    // Id, name and description are copied now and stay fixed for this handler. Without an
    // environment they are empty, but the command object is still made, so commands() stays valid.
    const AppFrameWork::AppInfo info = m_env ? m_env->getAppInfo() : AppFrameWork::AppInfo();
    const KAppObj *app = m_env ? m_env->getApp() : nullptr;
    const QString description = app ? app->record().description() : QString();
    auto *access = new Access(info.appId, info.appName, description, iconPath, scene, guide);
    m_commands.reset(access);

    // The slots are virtual, so a connection made through the base still calls the derived
    // override.
    connect(access, &Access::notifyCreateQuickAccess, this, &Self::onNotifyCreateQuickAccess);
    connect(access, &Access::notifyWhetherQuickAccessCreated, this, &Self::onNotifyWhetherQuickAccessCreated);
    // Queued, so that these too are answered after their command has returned.
    connect(access, &Access::notifyCreateShortcut, this, &Self::onNotifyCreateShortcut, Qt::QueuedConnection);
    connect(access, &Access::notifyWhetherShortcutCreated, this, &Self::onNotifyWhetherShortcutCreated,
            Qt::QueuedConnection);
}

KAppRuntimeEnv *KHalyonWebAppHandler::env() const
{
    return m_env;
}

QVariantMap KHalyonWebAppHandler::metaData() const
{
    return m_env ? m_env->metaDataMap() : QVariantMap();
}

QString KHalyonWebAppHandler::openPlatformValue(const QString &key) const
{
    // A missing map or key gives an empty string at the end, so callers need only test for that.
    return metaData().value("openPlatform").toMap().value(key).toString();
}

QString KHalyonWebAppHandler::shortcutIcon() const
{
    // A package cannot know where it will be installed, so a path that is not absolute is one inside it.
    const QString path = openPlatformValue("shortcutIcon");
    // An empty path is passed on as it is, so that a caller can tell that no icon was named and
    // choose another.
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return packageFilePath(metaData().value("pluginDir").toString(), path);
}

// With null the prompt becomes a top-level window that no parent owns.
QWidget *KHalyonWebAppHandler::promptParent() const
{
    return m_env ? m_env->containerWidget() : nullptr;
}

void KHalyonWebAppHandler::reportTabAppEvent(const QString &suffix, const QString &key, const QString &value) const
{
    // Without an environment the event is still posted, with an empty app id.
    opensdk::postTabAppEvent(suffix, m_env ? m_env->getAppInfo().appId : QString(), key, value);
}
