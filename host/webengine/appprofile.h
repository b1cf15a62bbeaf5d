#pragma once

#include "os/filelock.h"

#include <QWebEngineProfile>

#include <memory>

/// The web storage, cookies and local files that the pages of one app share.
///
/// Storage is on disk for a registered app, unless another process of the same app has it open: the engine's
/// databases admit one process, so the later one keeps its storage in memory. Cookies and the cache never reach disk.
class AppProfile : public QWebEngineProfile
{
    Q_OBJECT

public:
    /// Made on first use and kept until the application object goes. All ids without a package share one profile.
    static AppProfile *forApp(const QString &appId);

    /// Puts the closing of pages and profiles ahead of the clean-up routines registered so far. The engine and
    /// Qt Quick register theirs when the first profile is made and the first page is loaded.
    static void closeFirstAtExit();

signals:
    /// Emitted when the application ends. Pages that still exist must go now, before their profile does.
    void aboutToClose();

private:
    AppProfile(const QString &appId, const QString &folder, std::unique_ptr<os::FileLock> lock);

    static void closeAll();

    const std::unique_ptr<os::FileLock> m_lock;
};
