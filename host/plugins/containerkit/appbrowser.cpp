/*
 * Shows an app's web page in a stack of two widgets, a status page and the web view. load() starts
 * the page, the browser's signals report how it went, and showPage() turns each outcome into the
 * visible widget and a currentPageChanged() signal. A retry from the status page runs load()
 * again.
 */
#include "plugins/containerkit/appbrowser.h"

#include "plugins/containerkit/statuspage.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikappruntimeenv.h"
#include "tuzlite/appframework/ikbrowserdelegate.h"
#include "tuzlite/web/kwebaddress.h"
#include "tuzlite/web/kxwebviewcontainer.h"

#include <QStackedLayout>
#include <QTimer>

using namespace appframework;

AppBrowser::AppBrowser(AppFrameWork::IKAppRuntimeEnv *env, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_url(env->queryProperty("WebUrl").toString())
    , m_pages(new QStackedLayout(this))
    , m_status(new StatusPage(this))
    , m_browser(new KxWebViewContainer(this, env->baseInfo().appId))
{
    m_pages->addWidget(m_status);
    m_pages->addWidget(m_browser->getWebView());
    if (const QVariant timeout = env->queryProperty("loadTimeoutInterval"); timeout.isValid())
        m_browser->setLoadTimeout(timeout.toInt());
    // The environment learns of the browser before the script root is made and before anything
    // loads.
    env->transferEvent(AppEvent::WebBrowserCreated, {{"KxWebViewContainer", QVariant::fromValue(m_browser)}});
    m_scriptRoot = env->createScriptRoot(m_browser);

    connect(m_status, &StatusPage::retryRequested, this, &AppBrowser::load);
    connect(m_browser, &KxWebViewContainer::renderProcAbnormalTerminate, this, [this] { showPage(PG_ErrorPane); });
    connect(m_browser, &KxWebViewContainer::loadFinished, this, [this](bool ok) {
        showPage(ok ? PG_WebPane : PG_ErrorPane);
        // The environment may be gone by the time a load finishes; m_env is then null.
        if (ok && m_env)
            m_env->transferEvent(AppEvent::WebLoaded, {});
    });
    // Deferred, since load() emits currentPageChanged() and nobody can be connected to it during
    // construction.
    QTimer::singleShot(0, this, &AppBrowser::load);
}

void AppBrowser::load()
{
    // A retry reuses an existing browser and tries to create one only if that has not succeeded
    // yet.
    if (!m_browser->isBrowserCreated())
        m_browser->createBrowser(KWebAddress::Blank);
    const bool canLoad = m_browser->isBrowserCreated() && !m_url.isEmpty();
    showPage(canLoad ? PG_LoadingPane : PG_ErrorPane);
    if (canLoad)
        m_browser->loadURL(m_url);
}

void AppBrowser::showPage(int page)
{
    if (page == PG_ErrorPane)
        m_status->showFailure();
    else
        m_status->showLoading();
    // Loading and failure share the status widget, so its content is chosen above before it is
    // brought to the front.
    m_pages->setCurrentWidget(page == PG_WebPane ? m_browser->getWebView() : m_status);
    emit currentPageChanged(page);
}
