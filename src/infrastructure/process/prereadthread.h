#pragma once

#include "quorvane_global.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

/// Warms the file cache with one app's package while the process is still busy starting.
///
/// The thread serves one request and ends. Destroying the object abandons whatever is left to read.
class QUORVANE_AUTOTEST_EXPORT PrereadThread
{
public:
    using FileReader = std::function<void(const std::filesystem::path &)>;

    /// Only apps whose id occurs in the text \a appList, in any case, are read. \a readFile runs on the thread.
    PrereadThread(const QString &appList, FileReader readFile);
    ~PrereadThread();

    /// False for an empty folder, and for every request after the first.
    bool request(const QString &appId, const QString &folder);
    /// Waits until the request has been served.
    void wait();

private:
    struct Request
    {
        QString appId;
        QString folder;
    };

    void run();
    void prereadFolder(const std::filesystem::path &folder, int depth);

    const QString m_appList;
    const FileReader m_readFile;
    std::mutex m_mutex;
    std::condition_variable m_wakeUp;
    std::optional<Request> m_request;
    std::atomic_bool m_abandoned = false;
    std::thread m_thread;
};

/// Starts the process's pre-read thread, when the plug-in settings "preread" and "applist" of "quorframe" ask for it.
void startPrereadThread();
/// Hands the process's thread, if there is one, its request.
void requestPreread(const QString &appId, const QString &folder);
