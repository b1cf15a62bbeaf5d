#include "launcher/shell/shellapplication.h"

#include "launcher/shell/browserpage.h"
#include "launcher/shell/homepage.h"
#include "launcher/shell/hostwindow.h"
#include "launcher/shell/shellapi.h"
#include "tuzlite/apps/kappmgr.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/skin/kskin.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "vorn/dirs.h"
#include "vorn/ipc/localserver.h"
#include "vorn/ipc/spareprocess.h"
#include "vorn/process/kprocess.h"

#include <QJsonDocument>
#include <QJsonObject>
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

void ShellApplication::takeRequests()
{
    m_requests = std::make_unique<vorn::LocalServer>(&vorn::LocalServer::isWholeJson, [this](const QByteArray &text) {
        // A launcher that ended while it wrote has left a piece of a request, which asks for nothing.
        const QJsonDocument request = QJsonDocument::fromJson(text);
        return request.isObject() && takeRequest(request.object().toVariantMap());
    });
    if (!m_requests->listen(ShellSocketName))
        qWarning("Later launches cannot reach this window: %s", qUtf8Printable(m_requests->errorString()));
    // A launch that comes while the window goes finds nobody, and waits for the lock, rather than for an answer. A
    // window that closes by itself with its last app goes before the process does.
    connect(this, &QGuiApplication::lastWindowClosed, m_requests.get(), &vorn::LocalServer::close);
    connect(this, &QCoreApplication::aboutToQuit, m_requests.get(), &vorn::LocalServer::close);
}

bool ShellApplication::takeRequest(const QVariantMap &request)
{
    const QString app = request.value("app").toString();
    if (app.isEmpty()) {
        present(request.value("page").toString(), request.value("minimized").toBool());
        return true;
    }
    // Queued: the launcher that asks should not have to wait for a dialog that the app opens as it starts. Until
    // then the window stays, even if its last app closes meanwhile.
    hostWindow()->expectPage();
    const QVariantMap params = request.value("params").toMap();
    QMetaObject::invokeMethod(
        this, [this, app, params] { openHandedApp(app, params); }, Qt::QueuedConnection);
    return true;
}

void ShellApplication::openHandedApp(const QString &idOrFolder, const QVariantMap &params)
{
    HostWindow *window = hostWindow();
    if (!m_launcher.launch(idOrFolder, params, window)) {
        window->bringToFront();
        window->showError(m_launcher.errorString());
    }
    window->pageSettled();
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
    HostWindow *window = hostWindow();
    if (!window->hasHomePage()) {
        auto *home = new HomePage;
        connect(home, &HomePage::appActivated, this, &ShellApplication::openFromHome);
        window->setHomePage(home);
        QTimer::singleShot(0, this, &vorn::spareprocess::startIfWanted);
    }
    if (vorn::guardwell::KProcess::checkUrl(page))
        window->dock(new BrowserPage(QUrl(page)), KClientSvrProxy::DockArea::Tabs);
    if (!minimized)
        window->bringToFront();
    else if (!window->isVisible())
        window->showMinimized();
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
