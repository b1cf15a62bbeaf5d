#include "infrastructure/process/prereadthread.h"

#include "os/preread.h"
#include "vorn/config/settings.h"

#include <QFile>

namespace {

constexpr int MaxDepth = 15;
constexpr int MaxAppListLength = 512 * 1024;

/// What the installer leaves in a package; no app reads it.
bool isInstallerFile(const std::filesystem::path &path)
{
    const char *name = path.c_str() + path.native().rfind('/') + 1;
    return qstricmp(name, "__attr.plg") == 0 || qstricmp(name, "download.7z") == 0;
}

std::optional<PrereadThread> &processThread()
{
    static std::optional<PrereadThread> thread;
    return thread;
}

} // namespace

PrereadThread::PrereadThread(const QString &appList, FileReader readFile)
    : m_appList(appList)
    , m_readFile(std::move(readFile))
    , m_thread(&PrereadThread::run, this)
{
}

PrereadThread::~PrereadThread()
{
    {
        const std::lock_guard lock(m_mutex);
        m_abandoned = true;
    }
    m_wakeUp.notify_one();
    wait();
}

bool PrereadThread::request(const QString &appId, const QString &folder)
{
    const std::lock_guard lock(m_mutex);
    if (folder.isEmpty() || m_request)
        return false;
    m_request = Request{appId, folder};
    m_wakeUp.notify_one();
    return true;
}

void PrereadThread::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

void PrereadThread::run()
{
    std::unique_lock lock(m_mutex);
    m_wakeUp.wait(lock, [this] { return m_request || m_abandoned; });
    const std::optional<Request> request = m_request;
    lock.unlock();

    if (request && m_appList.contains(request->appId, Qt::CaseInsensitive))
        prereadFolder(QFile::encodeName(request->folder).toStdString(), 0);
}

void PrereadThread::prereadFolder(const std::filesystem::path &folder, int depth)
{
    namespace fs = std::filesystem;
    if (depth > MaxDepth)
        return;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end && !m_abandoned; it.increment(error)) {
        std::error_code ignored;
        if (fs::is_directory(it->symlink_status(ignored)))
            prereadFolder(it->path(), depth + 1);
        else if (it->is_regular_file(ignored) && !isInstallerFile(it->path()))
            m_readFile(it->path());
    }
}

void startPrereadThread()
{
    const vorn::KPluginsSettings settings("quorframe");
    if (processThread() || !settings.value("preread", false).toBool())
        return;
    // A text with commas reads as a list.
    const QString appList = settings.value("applist").toStringList().join(',').left(MaxAppListLength);
    if (!appList.isEmpty())
        processThread().emplace(appList, &os::prereadFile);
}

void requestPreread(const QString &appId, const QString &folder)
{
    if (processThread())
        processThread()->request(appId, folder);
}
