#include "window/web/kwebclientwidget.h"

#include "account/accountlayer.h"
#include "tuzlite/appframework/ikbrowserdelegate.h"
#include "tuzlite/apps/kpluginmanager.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/web/kcefloadingprogressdlg.h"
#include "tuzlite/web/kwebaddress.h"
#include "tuzlite/web/kwebcookies.h"
#include "tuzlite/web/kwebpage.h"
#include "tuzlite/web/kxcefpluginstate.h"
#include "window/web/kwebclientprivatepane.h"
#include "window/web/webclientparams.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {

constexpr char DefaultAppId[] = "quor_frame";
constexpr char ContainerName[] = "didurediz";
constexpr char TraceKey[] = "sessionid";
constexpr int CornerRadius = 6;

} // namespace

KWebClientWidget::KWebClientWidget(QWidget *parent, const QVariantMap &params)
    : KFrameClientWidget(parent)
    , m_openApp(params[WebClientParam::OpenApp].toBool())
{
    readAppParams(params);
    if (const QSize size = params[WebClientParam::ClientSize].toSize(); size.isValid())
        resize(size);
    init();
    setProperty("webviewcontainer", QVariant::fromValue(webContainer()));
}

KWebClientWidget::~KWebClientWidget()
{
    // While this widget is whole, since the browser's last signals come here.
    delete std::exchange(m_pane, nullptr);
}

void KWebClientWidget::readAppParams(const QVariantMap &params)
{
    m_autoCookie = params[WebClientParam::AutoCookie].toBool();
    m_appName = params[WebClientParam::AppName].toString();
    m_appIcon = params[WebClientParam::AppIcon].toString();
    m_appId = params[WebClientParam::AppId].toString();
    m_session = params[WebClientParam::Session].toString();
    m_loadTimeoutMs = params.value(WebClientParam::LoadTimeout, KWebPage::DefaultLoadTimeoutMs).toInt();
}

void KWebClientWidget::applyPrestartParams(const QVariantMap &params)
{
    m_startTime = QDateTime::currentDateTimeUtc();
    readAppParams(params);
    if (KxWebViewContainer *container = webContainer()) {
        container->setBrowserTraceId({{TraceKey, m_session}});
        container->setAppID(m_appId);
        container->setLoadTimeout(m_loadTimeoutMs);
    }
}

void KWebClientWidget::init()
{
    if (KxCefPluginState().state() != KxCefPluginState::Ready) {
        // Asked from the event loop, not from the constructor: the window may end while the question is open, and
        // would take with it a widget that its builder still holds.
        QMetaObject::invokeMethod(this, &KWebClientWidget::askForBrowserComponent, Qt::QueuedConnection);
        return;
    }

    connectUserStatusChanged(this, SLOT(onLoginStatusChanged()));
    connectUserInfoChanged(this, SLOT(onUserInfoChanged()));
    initPages();

    const KPluginManager *plugins = KPluginManager::getInstance();
    if (plugins && !plugins->isLoadFinished())
        connect(plugins, &KPluginManager::loadFinished, this, &KWebClientWidget::onPluginManagerReady);
    else
        onPluginManagerReady();
}

void KWebClientWidget::askForBrowserComponent()
{
    const QPointer<KWebClientWidget> self(this);
    // A window that is not yet shown has no place to centre the dialog on. The dialog lives on the heap, since this
    // widget, its parent, may be deleted while it runs.
    const QPointer<KCefLoadingProgressDlg> dialog = new KCefLoadingProgressDlg(window()->isVisible() ? this : nullptr);
    dialog->setProperty("qtspyName", "KCefLoadingProgressDlg");
    const int answer = dialog->exec();
    delete dialog;
    if (!self)
        return;
    if (answer == 0)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    else
        init();
}

void KWebClientWidget::onPluginManagerReady()
{
    if (m_pane)
        return;
    m_pane = new KWebClientPrivatePane(this);
    connect(m_pane, &KWebClientPrivatePane::beforeCreateBrowser, this, &KWebClientWidget::onBeforeCreateBrowser);
    connect(m_pane, &KWebClientPrivatePane::browserCreated, this, &KWebClientWidget::onBrowserCreated);
    connect(m_pane, &KWebClientPrivatePane::webcontainerCreated, this, &KWebClientWidget::webcontainerCreated);
    m_pane->resize(size());
    m_pane->setOpenLinksInPlace(m_openApp);
    m_pane->init();
}

KxWebViewContainer *KWebClientWidget::webContainer() const
{
    return m_pane ? m_pane->container() : nullptr;
}

KxWebViewContainer *KWebClientWidget::createWebContainer()
{
    if (!m_appId.isEmpty())
        m_containerCreatedTime = QDateTime::currentDateTimeUtc();
    auto *container = new KxWebViewContainer(m_pane, m_appId.isEmpty() ? DefaultAppId : m_appId, ContainerName);
    container->setLoadTimeout(m_loadTimeoutMs);
    return container;
}

void KWebClientWidget::createBrowser()
{
    if (KxWebViewContainer *container = webContainer())
        container->createBrowser(KWebAddress::Blank);
}

void KWebClientWidget::onBeforeCreateBrowser()
{
    if (m_openApp && webContainer())
        webContainer()->setWebViewApiIntegrity(KxWebViewContainer::FullIntegrity);
}

void KWebClientWidget::onBrowserCreated()
{
    KxWebViewContainer *container = webContainer();
    if (!container)
        return;
    m_browserCreatedTime = QDateTime::currentDateTimeUtc();
    container->setBrowserTraceId({{TraceKey, m_session}});
    if (KWebPage *page = container->page()) // A new page is white for a moment, which glares in a dark window.
        page->setSkinBackgroundColor(KDrawHelper::paletteColor("surface", this));
    // Before the load, so that the first request has it.
    setAutoCookie();
    if (!m_url.isEmpty())
        container->loadURL(m_url);
    addPage(appframework::PG_WebPane, m_pane);
    updateWebViewMask();
}

void KWebClientWidget::setUrl(const QUrl &url)
{
    m_url = url;
    onReload();
}

void KWebClientWidget::onReload()
{
    KxWebViewContainer *container = webContainer();
    if (!container || !container->isBrowserCreated())
        return;
    setAutoCookie();
    container->loadURL(m_url);
}

void KWebClientWidget::setAutoCookie()
{
    KxWebViewContainer *container = webContainer();
    if (!m_autoCookie || !container)
        return;
    const QString sessionId = isAccountLoggedIn() ? getAccountSessionId() : QString();
    container->setCookie(KWebCookies::serviceSite(), KWebCookies::signInCookie(KWebCookies::SessionId, sessionId));
}

void KWebClientWidget::onUserInfoChanged()
{
    setAutoCookie();
}

void KWebClientWidget::onLoginStatusChanged()
{
    setAutoCookie();
}

void KWebClientWidget::resizeEvent(QResizeEvent *)
{
    updateWebViewMask();
}

void KWebClientWidget::updateWebViewMask()
{
    QWidget *view = webContainer() ? webContainer()->getWebView() : nullptr;
    if (!view || width() <= 0)
        return;

    // One pixel taller, because the stack starts that much above the widget.
    QBitmap mask(width(), height() + dp(1));
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setPen(Qt::color1);
    painter.setBrush(Qt::color1);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPath(
        KDrawHelper::getBoundPath(mask.rect(), dp(CornerRadius), KDrawHelper::BottomLeft | KDrawHelper::BottomRight));
    painter.end();
    view->setMask(mask);
}
