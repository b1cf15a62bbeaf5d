/*
 * Shows a web page in a widget, lays a waiting or error page over it when needed, and connects the
 * page's documents to the script side. init() and reload() set the waiting state and queue
 * start(), which makes the page and the browser if they are missing and then loads the address.
 * The outcome returns through finishLoad() or onRendererTerminated(), and both hand the new state
 * to setNativePageState(). Slots may delete the view during a signal, which is why start(),
 * finishLoad() and onRendererTerminated() hold a QPointer to it.
 */
#include "tuzlite/script/kcefviewwidget.h"

#include "tuzlite/script/core/kdragareafilter.h"
#include "tuzlite/script/kjsbrowser.h"
#include "tuzlite/telemetry/kxloggerlite.h"
#include "tuzlite/web/kwebengine.h"
#include "tuzlite/web/kwebpage.h"

#include <QPointer>
#include <QStackedLayout>

#include <optional>

namespace {

// Posts as soon as the document is parsed, which can be well before its images have loaded, so the
// waiting page can go before loadFinished arrives.
const char PageReadyScript[] = R"(document.addEventListener("DOMContentLoaded", () => host.post("ready"));)";

} // namespace

struct KCefViewWidget::Private
{
    explicit Private(KCefViewWidget *view)
        : layout(new QStackedLayout(view))
        , dragAreas(view)
    {
    }

    QStackedLayout *const layout;
    KDragAreaFilter dragAreas;
    // createPage() reads the id, allowAllOrigin and usePageReady just when it makes the page. Once
    // the page exists, a later init() still changes the address, the load timeout and
    // useNativePages, but not those.
    KWebviewParams params;
    QString groupName;
    KCefViewNativePageState state = WaitingPageState;
    KWebPage *page = nullptr;
    KJSBrowser *browser = nullptr;
    // Empty until createWaitingPage() has been asked. A null inside means that it was asked and
    // gave no page, so it is not asked again; errorPage works alike.
    std::optional<QWidget *> waitingPage;
    std::optional<QWidget *> errorPage;
};

KCefViewWidget::KCefViewWidget(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Private>(this))
{
    // The web page stays visible under the other two, so that it has painted by the time it is uncovered.
    d->layout->setStackingMode(QStackedLayout::StackAll);
}

KCefViewWidget::~KCefViewWidget()
{
    // The pointer is cleared before the deletion, so a request of the page that arrives meanwhile
    // finds no browser and gets an empty answer.
    delete std::exchange(d->browser, nullptr);
    // The page must go here and not with QWidget's other children: its handlers use d, which no
    // longer exists when the base class deletes those.
    if (d->page)
        d->page->disconnect(this);
    delete d->page;
}

void KCefViewWidget::init(const KWebviewParams &params)
{
    d->params = params;
    reload();
}

void KCefViewWidget::reload()
{
    setNativePageState(WaitingPageState);
    // start() runs from the event loop, after the caller has returned. If the view is destroyed
    // first, Qt drops the call.
    QMetaObject::invokeMethod(this, &KCefViewWidget::start, Qt::QueuedConnection);
}

void KCefViewWidget::runJavaScript(const QString &script)
{
    if (d->page)
        d->page->runJavaScript(script);
}

int KCefViewWidget::browserId() const
{
    return d->browser ? d->browser->id() : -1;
}

int KCefViewWidget::scriptObjectCount() const
{
    return d->browser ? d->browser->objectCount() : 0;
}

KCefViewWidget::KCefViewNativePageState KCefViewWidget::nativePageState() const
{
    return d->state;
}

const KWebviewParams &KCefViewWidget::params() const
{
    return d->params;
}

void KCefViewWidget::setGroupName(const QString &name)
{
    d->groupName = name;
}

void KCefViewWidget::setWindowBackgroundColor(int red, int green, int blue)
{
    const QColor color(red, green, blue);
    // The palette also keeps the colour for a page that does not exist yet: createPage() takes it
    // from there.
    QPalette colors = palette();
    colors.setColor(backgroundRole(), color);
    setPalette(colors);
    setAutoFillBackground(true);
    if (d->page)
        d->page->setBackgroundColor(color);
}

void KCefViewWidget::addDragArea(const QRect &area)
{
    d->dragAreas.addArea(area);
}

void KCefViewWidget::clearDragArea()
{
    d->dragAreas.clear();
}

void KCefViewWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showNativePage();
}

QWidget *KCefViewWidget::createWaitingPage()
{
    return nullptr;
}

QWidget *KCefViewWidget::createErrorPage()
{
    return nullptr;
}

void KCefViewWidget::start()
{
    const QPointer<KCefViewWidget> self(this);
    // After a failure d->page stays null, so the next reload() tries to create the page again.
    if (!d->page && !createPage()) {
        log("there is no web engine: " + KWebEngine::errorString());
        emit sigBrowserException(EngineUnavailable);
        if (self)
            finishLoad(false);
        return;
    }
    // After the renderer has ended, the page is still there and only the browser is made anew. The
    // connections have to stand before load(), or the first documentCreated would open no
    // document.
    if (!d->browser) {
        d->browser = new KJSBrowser(this);
        connect(d->browser, &KJSBrowser::scriptRequested, d->page, &KWebPage::runJavaScript);
        connect(d->page, &KWebPage::documentCreated, d->browser, &KJSBrowser::openDocument);
        connect(d->page, &KWebPage::documentEnded, d->browser, &KJSBrowser::closeDocument);
        emit sigBrowserCreated(d->browser->id());
        if (!self)
            return;
    }
    if (d->params.url.isEmpty()) {
        finishLoad(false);
        return;
    }
    d->page->setLoadTimeout(d->params.loadTimeoutInterval);
    d->page->load(QUrl(d->params.url));
}

bool KCefViewWidget::createPage()
{
    d->page = KWebPage::create(d->params.id, this);
    if (!d->page)
        return false;
    if (autoFillBackground())
        d->page->setBackgroundColor(palette().color(backgroundRole()));
    d->page->setAllowAllOrigins(d->params.allowAllOrigin);
    d->page->addDocumentScript(KJSBrowser::bridgeScript());
    // The handler looks up d->browser at each call, because the page is made before the first
    // browser and outlives those whose renderer ended.
    d->page->setCallHandler(
        [this](const QString &request) { return d->browser ? d->browser->handleRequest(request) : QString(); });
    if (d->params.usePageReady) {
        d->page->addDocumentScript(PageReadyScript);
        // The message's content is not looked at: whichever message the page posts uncovers it.
        connect(d->page, &KWebPage::messagePosted, this, [this] { setNativePageState(WebPageState); });
    }
    // An HTTP error fails the load even if ok is true. With usePageReady the state may be
    // WebPageState already; a successful load then emits sigLoadFinished alone.
    connect(d->page, &KWebPage::loadFinished, this,
            [this](bool ok, const QUrl &, int httpStatus) { finishLoad(ok && httpStatus != KWebPage::HttpError); });
    connect(d->page, &KWebPage::rendererTerminated, this, &KCefViewWidget::onRendererTerminated);

    d->layout->addWidget(d->page);
    setFocusProxy(d->page);
    showNativePage();
    return true;
}

void KCefViewWidget::finishLoad(bool ok)
{
    const QPointer<KCefViewWidget> self(this);
    setNativePageState(ok ? WebPageState : ErrorPageState);
    if (self)
        emit sigLoadFinished(ok);
}

void KCefViewWidget::onRendererTerminated()
{
    const QPointer<KCefViewWidget> self(this);
    log("the renderer ended");
    // The browser goes before the signals, so slots already see a browserId() of -1 and a
    // scriptObjectCount() of 0.
    delete std::exchange(d->browser, nullptr);
    setNativePageState(ErrorPageState);
    if (self)
        emit sigRenderProcessTermiated();
}

void KCefViewWidget::setNativePageState(KCefViewNativePageState state)
{
    // The first wait is announced too, although it is the state in which the view is born.
    if (state == d->state && (state != WaitingPageState || d->page))
        return;
    // The state is stored and shown before the signal, so a slot that asks for it gets the new
    // one. Nothing may touch the view after the emit, since a slot may have deleted it.
    d->state = state;
    showNativePage();
    emit sigSetNativePageState(state);
}

void KCefViewWidget::showNativePage()
{
    // Without a web page the covers are used even when useNativePages is false. With a page and
    // useNativePages false, a failed load still changes and announces the state, but no error page
    // is created or shown.
    const bool covers = d->params.useNativePages || !d->page;
    const bool waits = covers && d->state == WaitingPageState;
    const bool fails = covers && d->state == ErrorPageState;
    if (waits && !d->waitingPage)
        d->waitingPage = createWaitingPage();
    if (fails && !d->errorPage) {
        QWidget *page = d->errorPage.emplace(createErrorPage());
        // The error page is known only as a QWidget, so its signal is looked up by name. The
        // connection is made once, since errorPage holds a value from here on.
        if (page && page->metaObject()->indexOfSignal("retry()") >= 0)
            connect(page, SIGNAL(retry()), this, SLOT(reload()));
    }

    const auto present = [this](QWidget *cover, bool visible) {
        if (!cover)
            return;
        if (visible) {
            cover->setAutoFillBackground(true);
            // A cover joins the layout when it is first shown. As the layout keeps its widgets
            // visible together, raise() and the filled background are what hide the web page
            // beneath.
            if (d->layout->indexOf(cover) < 0)
                d->layout->addWidget(cover);
            cover->raise();
        }
        cover->setVisible(visible);
    };
    if (d->page)
        d->page->show();
    present(d->waitingPage.value_or(nullptr), waits);
    present(d->errorPage.value_or(nullptr), fails);
}

void KCefViewWidget::log(const QString &text) const
{
    KxLoggerLite::writeWarning("tuzlite", QString("[KCefViewWidget] %1 id: %2, plugin: %3, group: %4")
                                              .arg(text, d->params.id, d->params.pluginName, d->groupName));
}
