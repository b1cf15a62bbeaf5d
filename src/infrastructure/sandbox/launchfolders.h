#pragma once

#include "quorvane_global.h"

#include <QString>

/// The folders of one launch of an app, in the app's data folder. They are named by a time in seconds since 1970.
class QUORVANE_AUTOTEST_EXPORT LaunchFolders
{
public:
    LaunchFolders(const QString &appId, qint64 launchTime);

    /// The current second, or the next one that no other launch of the app uses, in whichever process. It is reserved
    /// by making its log folder.
    static qint64 reserveLaunchTime(const QString &appId);

    QString tempFolder() const { return m_appFolder + "/temp" + m_time; }
    QString logFolder() const { return m_appFolder + "/log" + m_time; }

    /// Removes both with all that can be removed in them. A link is removed, never followed.
    void purge() const;

private:
    QString m_appFolder;
    QString m_time;
};
