#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>

class KAppObj;
class QIcon;

namespace vorn {
class AppRecord;
}

namespace AppMgr {

/// What a configuration update reads again.
enum class TaskType {
    Framework = 1, ///< the framework's own configuration; the argument is its name
    Apps = 2,      ///< the records of the apps in the argument, a list of ids
};

} // namespace AppMgr

/// Finds apps by id. Only the records that are asked for are read, so the number of installed packages costs nothing.
class TUZLITE_EXPORT KAppMgr : public QObject
{
    Q_OBJECT

public:
    explicit KAppMgr(QObject *parent = nullptr);

    /// Null without a KCoreApplication.
    static KAppMgr *getInstance();

    /// Emits initFinished(), and loadFinished() from the event loop; each once in the manager's life.
    /// The look-ups below work without it.
    void init();
    bool isInited() const { return m_inited; }
    bool isLoaded() const { return m_loaded; }

    /// Returns the id of the task, which updateAppConfigFinished() carries later; empty when nothing is named.
    QString updateAppConfig(AppMgr::TaskType type, const QVariant &argument);

    /// The app object, owned by the manager; null for an unknown id or a bad package, with the reason in \a error.
    KAppObj *getApp(const QString &appId, QString *error = nullptr);
    /// As getApp(), but reads the record again. Apps that run keep the object they were launched with.
    KAppObj *refreshApp(const QString &appId, QString *error = nullptr);
    /// The app object of the package in \a folder, which getApp() gives for its id until refreshApp() reads the
    /// installed app of that id.
    KAppObj *addPackage(const QString &folder, QString *error = nullptr);

    /// The app's icon. For an app that has none: a tile with its initial when \a withFallback is set, else null.
    QIcon getIcon(const QString &appId, bool withFallback);
    /// Answers with loadIconFinished(), from the event loop.
    void loadIcon(const QString &appId);

signals:
    void initFinished();
    void loadFinished();
    void loadIconFinished(const QString &appId);
    void updateAppConfigFinished(const QString &taskId, AppMgr::TaskType type, const QByteArray &data);

private:
    /// The object that getApp() gives for \a record's id from now on: the one held, while its record is the same.
    KAppObj *keep(const vorn::AppRecord &record);

    QHash<QString, QPointer<KAppObj>> m_apps;
    int m_lastTaskId = 0;
    bool m_inited = false;
    bool m_loaded = false;
};
