#include "launcher/shell/shellapplication.h"

#include "launcher/shell/browserpage.h"
#include "launcher/shell/homepage.h"
#include "launcher/shell/hostwindow.h"
#include "launcher/shell/shellapi.h"
#include "tuzlite/apps/kappmgr.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/skin/kskin.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/util/jsonhelper.h"
#include "vorn/dirs.h"
#include "vorn/ipc/localserver.h"
#include "vorn/ipc/spareprocess.h"
#include "vorn/process/kprocess.h"

#include <QTimer>

namespace {

class ShellClientProxy : public KClientSvrProxy
{
public:
    using KClientSvrProxy::KClientSvrProxy;

    bool dockPage(QWidget *page, DockArea area) override
    {
        HostWindow *window = static_cast<ShellApplication *>(parent())->hostWindow();
        window->dock(page, area);
        window->bringToFront();
        return true;
    }
};

} // namespace

ShellApplication::ShellApplication(int &argc, char **argv)
    : KCoreApplication(argc, argv)
    , m_skin(new KSkin(this))
    , m_clientProxy(new ShellClientProxy(this))
{
    m_skin->addGlobalSkinChangeSupport();
    m_skin->setupXml("quorvane");
    setupTranslators({"quorvane"});
}

ShellApplication::~ShellApplication()
{
    m_requests.reset();
    m_window.reset();
    finishDeferredDeletes();
}

void ShellApplication::serveHostWindow(const QString &page, bool minimized)
{
    m_requests = std::make_unique<vorn::LocalServer>(&vorn::LocalServer::isWholeJson, [this](const QByteArray &text) {
        const QVariantMap request = JsonHelper::parseVariantMap(QString::fromUtf8(text));
        present(request.value("page").toString(), request.value("minimized").toBool());
        return true;
    });
    if (!m_requests->listen(ShellSocketName))
        qWarning("Later launches cannot reach this window: %s", qUtf8Printable(m_requests->errorString()));
    // A launch that comes while the window goes finds nobody, and waits for the lock, rather than for an answer.
    connect(this, &QCoreApplication::aboutToQuit, m_requests.get(), &vorn::LocalServer::close);

    auto *home = new HomePage;
    connect(home, &HomePage::appActivated, this, &ShellApplication::openFromHome);
    hostWindow()->setHomePage(home);
    present(page, minimized);
    QTimer::singleShot(0, this, &vorn::spareprocess::startIfWanted);
}

bool ShellApplication::runApp(const QString &appId, const QVariantMap &params, QString *error)
{
    const bool launched = m_launcher.launch(appId, params);
    *error = m_launcher.errorString();
    return launched;
}

HostWindow *ShellApplication::hostWindow()
{
    if (!m_window) {
        m_window = std::make_unique<HostWindow>();
        connect(m_window.get(), &HostWindow::skinSwitchRequested, this, &ShellApplication::switchSkin);
    }
    return m_window.get();
}

void ShellApplication::present(const QString &page, bool minimized)
{
    if (vorn::guardwell::KProcess::checkUrl(page))
        m_window->dock(new BrowserPage(QUrl(page)), KClientSvrProxy::DockArea::Tabs);
    if (!minimized)
        m_window->bringToFront();
    else if (!m_window->isVisible())
        m_window->showMinimized();
}

void ShellApplication::openFromHome(const QString &appId, const QString &src)
{
    QString error;
    KAppObj *app = getAppMgr()->refreshApp(appId, &error);
    if (app && app->record().isIndependent()) {
        if (!vorn::guardwell::KProcess::StartDetach(vorn::dirs::launchExePath(), {"open", appId, "/src=" + src}))
            error = tr("The launcher could not be started.");
    } else if (app && !m_window->activateApp(appId) && !m_launcher.launch(*app, {{"src", src}}, m_window.get())) {
        error = m_launcher.errorString();
    }
    if (!error.isEmpty())
        m_window->showError(error);
}

void ShellApplication::switchSkin()
{
    const QString name = KDrawHelper::isDarkSkin() ? KSkin::getDefaultLightSkinName() : KSkin::getDefaultDarkSkinName();
    if (m_skin->switchSkin(name))
        m_skin->addCurrentUserSkinHistory(name);
}
