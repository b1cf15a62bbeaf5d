#include "window/web/kwebclientprivatepane.h"

#include "infrastructure/util/logline.h"
#include "jsapi/kveyjsapi.h"
#include "window/web/kwebclientwidget.h"

#include <QVBoxLayout>

namespace {

QString renderTerminationName(KxWebViewRenderProcessAbnormalTermination status)
{
    static const QMap<int, QString> names{
        {RENDER_PROCESS_DEFAULT, "RENDER_PROCESS_DEFAULT"},
        {RENDER_PROCESS_ABNORMAL_TERMINATION, "RENDER_PROCESS_ABNORMAL_TERMINATION"},
        {RENDER_PROCESS_KILLED, "RENDER_PROCESS_KILLED"},
        {RENDER_PROCESS_CRASHED, "RENDER_PROCESS_CRASHED"},
        {RENDER_PROCESS_ABI_INCOMPATIBLE, "RENDER_PROCESS_ABI_INCOMPATIBLE"},
        {RENDER_PROCESS_CREATION_TIMEOUT, "RENDER_PROCESS_CREATION_TIMEOUT"},
        {LIBCEF_LOAD_FAIL, "LIBCEF_LOAD_FAIL"},
        {RENDER_PROCESS_UNKNOWN, "RENDER_PROCESS_UNKNOWN"},
    };
    return names.value(status, "UNKNOWN");
}

} // namespace

KWebClientPrivatePane::KWebClientPrivatePane(KWebClientWidget *owner)
    : QWidget(owner)
    , m_owner(owner)
{
}

KWebClientPrivatePane::~KWebClientPrivatePane()
{
    // The script object goes first, while its container is still whole.
    if (KVeyJsApi *api = m_container ? m_container->findChild<KVeyJsApi *>() : nullptr) {
        m_container->setJavaScriptObject(nullptr);
        delete api;
    }
    delete m_container;
}

void KWebClientPrivatePane::init()
{
    if (m_container)
        return;
    m_container = m_owner->createWebContainer();
    m_container->setEnableDrag(true);
    QWidget *view = m_container->getWebView();
    view->setProperty("qtspyName", "KWebClientWidget_WebView");

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(view);
    setFocusProxy(view);

    using Container = KxWebViewContainer;
    using Pane = KWebClientPrivatePane;
    connect(m_container, &Container::browserCreated, this, &Pane::browserCreated);
    connect(m_container, &Container::renderProcAbnormalTerminate, this, &Pane::onrenderProcAbnormalTerminate);
    connect(m_container, &Container::loadFinished, m_owner, &KWebClientWidget::onLoadFinished);
    connect(m_container, &Container::loadFinishedWithDetail, m_owner, &KWebClientWidget::onLoadFinishedWithDetail);
    connect(m_container, &Container::browserException, this, &Pane::onbrowserException);
    connect(m_container, &Container::linkClicked, this, &Pane::onLinkClicked);

    emit beforeCreateBrowser();
    m_owner->createBrowser();
    emit webcontainerCreated(m_container);
}

void KWebClientPrivatePane::onrenderProcAbnormalTerminate(KxWebViewRenderProcessAbnormalTermination status)
{
    logWarning("KWebClientPrivatePane::onrenderProcAbnormalTerminate", "Cef render process abnormally terminate.",
               {{"appId", m_container->getAppID()}, {"reason", int(status)}});
    m_owner->showStartFailure("onrenderProcAbnormalTerminate", renderTerminationName(status));
}

void KWebClientPrivatePane::onbrowserException(int reason)
{
    logWarning("KWebClientPrivatePane::onbrowserException", "Cef onbrowserException.",
               {{"appId", m_container->getAppID()}, {"reason", reason}});
}

void KWebClientPrivatePane::onLinkClicked(const KxWebViewClickedContext &context)
{
    if (m_openLinksInPlace)
        m_container->followLink(context.url);
}
