#pragma once

#include "tuzlite/apps/kapplauncher.h"
#include "tuzlite/apps/kcoreapplication.h"

#include <memory>

class HostWindow;
class KSkin;

namespace vorn {
class LocalServer;
}

/// The application object of the host process. It either serves the host window, or runs a single app.
class ShellApplication : public KCoreApplication
{
    Q_OBJECT

public:
    ShellApplication(int &argc, char **argv);
    ~ShellApplication() override;

    /// Takes the requests of later launchers on the socket of the host window, until the window goes. The caller
    /// holds the lock of vorn::shell for as long as this process runs.
    void takeRequests();
    /// Shows the host window with its home page, and in it \a page if that is not empty.
    void present(const QString &page, bool minimized);
    /// Launches one app. A window with tabs appears only if the app needs one, and goes with the last app in it
    /// unless it has its home page.
    bool runApp(const QString &appId, const QVariantMap &params, QString *error);

    KClientSvrProxy *clientSvrProxy() override { return m_clientProxy; }
    /// Made on first use.
    HostWindow *hostWindow();

private:
    bool takeRequest(const QVariantMap &request);
    void openHandedApp(const QString &idOrFolder, const QVariantMap &params);
    void openFromHome(const QString &appId, const QString &src);
    void switchSkin();

    KSkin *const m_skin;
    KClientSvrProxy *const m_clientProxy;
    KAppLauncher m_launcher;
    std::unique_ptr<HostWindow> m_window;
    std::unique_ptr<vorn::LocalServer> m_requests;
};
