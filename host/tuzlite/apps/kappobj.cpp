/*
 * Resolves an app's dependency names to folders and answers reads of its record. load() only
 * queues finishLoading(), which asks the plug-in manager for one name after another. It either
 * publishes the complete map and emits loadSuccess(), or stops at the first name without a folder,
 * notes the reason and emits loadFailed().
 */
#include "tuzlite/apps/kappobj.h"

#include "tuzlite/apps/kpluginmanager.h"
#include "tuzlite/telemetry/kxloggerlite.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "vorn/packages/packagemeta.h"

#include <QIcon>

#include <utility>

KAppObj::KAppObj(const vorn::AppRecord &record, QObject *parent)
    : QObject(parent)
    , m_record(record)
    , m_loaded(record.dependencyNames().isEmpty())
{
}

QIcon KAppObj::icon() const
{
    // The framework reports what is wrong with the metadata when it loads the app.
    const QString path = vorn::PackageMeta::iconPath(folder(), vorn::PackageMeta::read(folder(), appId()).object);
    // Through the kit's loader, which refuses a picture too large for an icon.
    return path.isEmpty() ? QIcon() : KDrawHelper::loadIcon(path);
}

QVariant KAppObj::value(const QString &key, const QVariant &defaultValue) const
{
    return m_record.value(key, defaultValue);
}

QString KAppObj::stringValue(const QString &key, const QString &defaultValue) const
{
    return m_record.value(key, defaultValue).toString();
}

void KAppObj::load()
{
    if (!std::exchange(m_loading, true))
        QMetaObject::invokeMethod(this, &KAppObj::finishLoading, Qt::QueuedConnection);
}

void KAppObj::finishLoading()
{
    // Cleared before a signal goes out, so that a slot which calls load() again queues a new
    // attempt.
    m_loading = false;
    KPluginManager *plugins = KPluginManager::getInstance();
    QMap<QString, QString> folders;
    for (const QString &name : m_record.dependencyNames()) {
        // Without a plug-in manager, every dependency counts as not installed.
        const QString dependencyFolder = plugins ? plugins->getPluginPath(name) : QString();
        if (dependencyFolder.isEmpty()) {
            m_failure = name.isEmpty() ? QString("its \"dependencies\" hold an empty name")
                                       : QString("it needs \"%1\", which is not installed").arg(name);
            KxLoggerLite::writeWarning("kappmgr", QString("%1 needs %2, which is not installed").arg(appId(), name));
            emit loadFailed();
            return;
        }
        // Gathered in a local map first: when the first dependency is found and the second is
        // missing, m_dependencies stays as it was.
        folders.insert(name, dependencyFolder);
    }
    m_dependencies = folders;
    m_failure.clear();
    m_loaded = true;
    emit loadSuccess();
}
