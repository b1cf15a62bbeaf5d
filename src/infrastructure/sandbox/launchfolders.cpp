#include "infrastructure/sandbox/launchfolders.h"

#include "infrastructure/package/addonsdir.h"

#include <QDateTime>
#include <QDir>

LaunchFolders::LaunchFolders(const QString &appId, qint64 launchTime)
    : m_appFolder(addonsDir(AddonsKind::Data, false) + '/' + appId)
    , m_time(QString::number(launchTime))
{
}

qint64 LaunchFolders::reserveLaunchTime(const QString &appId)
{
    for (qint64 time = QDateTime::currentSecsSinceEpoch();; ++time) {
        const LaunchFolders folders(appId, time);
        // A launch that is ending has removed its log folder, and is about to remove the other.
        if (QFileInfo::exists(folders.tempFolder()))
            continue;
        QDir().mkpath(folders.m_appFolder);
        // Where no folder can be made at all, there is nothing to share either.
        if (QDir().mkdir(folders.logFolder()) || !QFileInfo::exists(folders.logFolder()))
            return time;
    }
}

void LaunchFolders::purge() const
{
    for (const QString &path : {logFolder(), tempFolder()}) {
        // removeRecursively() does not follow the links that it finds, but would start inside one.
        if (QFileInfo(path).isSymLink())
            QFile::remove(path);
        else
            QDir(path).removeRecursively();
    }
}
