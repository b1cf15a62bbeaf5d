/*
 * Hosts one KWebPage inside a plain widget and carries messages between its documents and the
 * script object. The widget exists from construction, so callers can lay it out before
 * createBrowser() puts a page into it. Settings made earlier wait in fields until then. What a
 * script sends through `window.velto` is posted as a marked text, and onMessagePosted() picks the
 * method of the script object by that mark. The page's other signals are passed on as the
 * container's own. View and page are held by QPointer, as either may be destroyed from elsewhere.
 */
#include "tuzlite/web/kxwebviewcontainer.h"

#include "tuzlite/web/bridge/kxwebviewasynjsobject.h"
#include "tuzlite/web/kwebpage.h"

#include <QTimer>
#include <QVBoxLayout>

namespace {

// The first character of a posted text says how the reply is wanted.
constexpr char Base64Mark = 'B';
// Runs as the body of the function that receives `host`, so `velto` stays local until one of the
// two lines below publishes it. A string is posted as it is, anything else as JSON:
// fromJSAsynCall({a: 1}) posts T{"a":1}.
constexpr char BridgeScript[] = R"(
    const send = mark => call => { host.post(mark + (typeof call === "string" ? call : JSON.stringify(call))); };
    const velto = {fromJSAsynCall: send("T"), fromJSAsynCallBase64: send("B")};
)";
constexpr char PublishBridge[] = "window.velto = velto;";
// A property defined by its value alone can be neither assigned nor redefined, and the freeze does
// the same for the two functions in it. Both are needed: without the freeze, a script could still
// swap a function.
constexpr char PublishSealedBridge[] = R"(Object.defineProperty(window, "velto", {value: Object.freeze(velto)});)";

constexpr qint64 MainFrameId = 1;

KxWebViewRenderProcessAbnormalTermination terminationStatus(KWebPage::RendererEnd how)
{
    switch (how) {
    case KWebPage::RendererEnd::Abnormal:
        return RENDER_PROCESS_ABNORMAL_TERMINATION;
    case KWebPage::RendererEnd::Killed:
        return RENDER_PROCESS_KILLED;
    case KWebPage::RendererEnd::Crashed:
        return RENDER_PROCESS_CRASHED;
    }
    // The switch has no default, so that a compiler can warn when an enumerator is added without a
    // case.
    return RENDER_PROCESS_UNKNOWN;
}

} // namespace

KxWebViewContainer::KxWebViewContainer(QWidget *parent, const QString &appId, const QString &name)
    : KxWebViewJsApiRunner(parent)
    , m_appId(appId)
    , m_view(new QWidget(parent))
    , m_loadTimeoutMs(KWebPage::DefaultLoadTimeoutMs)
{
    setObjectName(name);
    auto *layout = new QVBoxLayout(m_view);
    layout->setContentsMargins({});
}

KxWebViewContainer::~KxWebViewContainer()
{
    // The view is a child of the parent, not of the container, so it has to be deleted here, and
    // takes the page with it. If the parent has destroyed it first, the pointer is null and
    // nothing happens.
    delete m_view;
}

QWidget *KxWebViewContainer::getWebView() const
{
    return m_view;
}

KWebPage *KxWebViewContainer::page() const
{
    return m_page;
}

void KxWebViewContainer::createBrowser(const QString &defaultUrl)
{
    // A second call changes nothing. After a failed creation m_page is still null, so a later call
    // tries again.
    if (m_page || !m_view)
        return;
    m_page = KWebPage::create(m_appId, m_view);
    if (!m_page) {
        emit browserException(EngineUnavailable);
        return;
    }

    m_view->layout()->addWidget(m_page);
    // Focus given to the view goes to the page, so callers need only know the view.
    m_view->setFocusProxy(m_page);
    m_page->setDropsEnabled(m_dragEnabled);
    m_page->setLoadTimeout(m_loadTimeoutMs);
    // The script reaches only documents that arrive after this call, so it must be added before
    // the first load. The integrity is read here and nowhere else.
    m_page->addDocumentScript(QString(BridgeScript)
                              + (m_integrity == FullIntegrity ? PublishSealedBridge : PublishBridge));
    connectPage();

    // Loading the default address only to replace it at once would cost every start a navigation.
    QTimer::singleShot(0, this, [this, defaultUrl] {
        // Set by a loadURL() from a browserCreated() handler or from the caller of
        // createBrowser(); both run before this timer fires. With the container as its context,
        // the timer is dropped when the container is destroyed.
        if (!m_loadRequested)
            loadURL(QUrl(defaultUrl));
    });
    emit browserCreated();
}

void KxWebViewContainer::connectPage()
{
    connect(m_page, &KWebPage::messagePosted, this, &KxWebViewContainer::onMessagePosted);
    connect(m_page, &KWebPage::filesDragged, this, &KxWebViewContainer::dragEnter);
    connect(m_page, &KWebPage::documentEnded, this, &KxWebViewContainer::documentEnded);
    connect(m_page, &KWebPage::newWindowRequested, this, [this](const QUrl &url) { emit linkClicked({url}); });
    connect(m_page, &KWebPage::rendererTerminated, this,
            [this](KWebPage::RendererEnd how) { emit renderProcAbnormalTerminate(terminationStatus(how)); });
    connect(m_page, &KWebPage::loadFinished, this, [this](bool ok, const QUrl &url, int httpStatus) {
        // A receiver of the first signal may delete the container, so the second is sent only if
        // it is still there. A failed load gets the first signal alone.
        const QPointer self(this);
        emit loadFinished(ok);
        if (self && ok)
            emit loadFinishedWithDetail(true, MainFrameId, url.toString(), httpStatus);
    });
}

void KxWebViewContainer::onMessagePosted(const QString &text)
{
    // Without a script object the message is dropped; it is not kept for one set later.
    KxWebViewAsynJSObject *object = javaScriptObject();
    if (!object)
        return;
    // Any mark but B takes the plain way. The mark is cut off before the call: B{"a":1} arrives as
    // {"a":1} in fromJSAsynCallBase64().
    if (text.startsWith(Base64Mark))
        object->fromJSAsynCallBase64(text.mid(1));
    else
        object->fromJSAsynCall(text.mid(1));
}

bool KxWebViewContainer::isBrowserCreated() const
{
    return !m_page.isNull();
}

void KxWebViewContainer::loadURL(const QUrl &url)
{
    // An address given before the browser exists is dropped, and does not count as a request, so
    // the default address still loads.
    if (!m_page)
        return;
    m_loadRequested = true;
    m_page->load(url);
}

void KxWebViewContainer::followLink(const QUrl &url)
{
    if (m_page)
        m_page->followLink(url);
}

QUrl KxWebViewContainer::url() const
{
    return m_page ? m_page->url() : QUrl();
}

void KxWebViewContainer::setCookie(const QUrl &site, const QNetworkCookie &cookie,
                                   const std::function<void(bool)> &done)
{
    const bool possible = m_page && !site.isEmpty();
    if (possible)
        m_page->setCookie(site, cookie);
    // Called before this method returns, whatever the outcome. True means only that the cookie was
    // passed on, as the page reports nothing back.
    if (done)
        done(possible);
}

void KxWebViewContainer::setAppID(const QString &appId)
{
    m_appId = appId;
}

QString KxWebViewContainer::getAppID() const
{
    return m_appId;
}

void KxWebViewContainer::setWebViewApiIntegrity(ApiIntegrity integrity)
{
    m_integrity = integrity;
}

void KxWebViewContainer::setEnableDrag(bool enable)
{
    // Kept as well as passed on, so that it also holds for a page created later.
    m_dragEnabled = enable;
    if (m_page)
        m_page->setDropsEnabled(enable);
}

void KxWebViewContainer::setLoadTimeout(int milliseconds)
{
    m_loadTimeoutMs = milliseconds;
    if (m_page)
        m_page->setLoadTimeout(milliseconds);
}

void KxWebViewContainer::runJavaScript(const QString &script)
{
    if (m_page)
        m_page->runJavaScript(script);
}

qint64 KxWebViewContainer::documentId() const
{
    // 0 is also what the page itself answers while it knows of no document.
    return m_page ? m_page->documentId() : 0;
}
