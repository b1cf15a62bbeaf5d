#include "webengine/chromiumwebpage.h"

#include "os/regularfile.h"
#include "webengine/appprofile.h"
#include "webengine/enginepage.h"
#include "webengine/engineview.h"
#include "webengine/pagetransport.h"

#include <QDialog>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUuid>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineCookieStore>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

const QString &bootstrapSource()
{
    static const QString source = [] {
        QFile file(":/webengine/bootstrap.js");
        return os::openRegularFile(file) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return source;
}

/// Whether the text of the document is dark: one that says nothing of its colours has black text.
constexpr char DarkTextProbe[] = R"(
    (() => {
        const element = document.body || document.documentElement;
        const channels = element ? getComputedStyle(element).color.match(/[\d.]+/g) : null;
        if (!channels)
            return true;
        const [red, green, blue] = channels.map(Number);
        return 0.299 * red + 0.587 * green + 0.114 * blue < 128;
    })()
)";

/// The id that the bootstrap script gave the document in the main frame, or 0 where it did not run. Only that
/// document's own scripts could change it, and a document that runs scripts has announced itself.
constexpr char ReadMarkScript[] = "window[Symbol.for('quorvane.document')] ?? 0";

} // namespace

ChromiumWebPage::ChromiumWebPage(const QString &appId, QWidget *parent)
    : KWebPage(appId, parent)
    , m_secret(QUuid::createUuid().toString(QUuid::Id128))
    , m_view(new EngineView(this))
{
    AppProfile *profile = AppProfile::forApp(appId);
    connect(profile, &AppProfile::aboutToClose, this, &ChromiumWebPage::releaseEngine);
    m_page = new EnginePage(profile, appId, m_view);
    m_view->setPage(m_page);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_view);
    setFocusProxy(m_view);

    connectEngine();
    installScripts();
}

ChromiumWebPage::~ChromiumWebPage()
{
    releaseEngine();
}

void ChromiumWebPage::connectEngine()
{
    auto *channel = new QWebChannel(m_page);
    m_transport =
        new PageTransport([this](const QString &key, const QString &text) { receivePost(key, text); },
                          [this](const QString &key, const QString &name) { receiveUnhandledKey(key, name); }, this);
    channel->registerObject("host", m_transport);
    m_page->setWebChannel(channel);

    m_page->setPromptHandler([this](const QUrl &origin, const QString &message, const QString &text, QString *answer) {
        return answerPrompt(origin, message, text, answer);
    });

    connect(m_view, &EngineView::filesDragged, this, &KWebPage::filesDragged);
    connect(m_page, &EnginePage::newWindowRequested, this, &KWebPage::newWindowRequested);
    connect(m_page, &EnginePage::titleChanged, this, &KWebPage::titleChanged);
    connect(m_page, &EnginePage::loadStarted, this, [this] {
        m_documentArrived = m_documentAnnounced = false;
        startNavigation();
    });
    connect(m_page, &EnginePage::loadFinished, this, &ChromiumWebPage::onLoadFinished);
    connect(m_page, &EnginePage::renderProcessTerminated, this, &ChromiumWebPage::onRendererTerminated);
}

void ChromiumWebPage::releaseEngine()
{
    EngineView *view = std::exchange(m_view, nullptr);
    EnginePage *page = std::exchange(m_page, nullptr);
    if (!page)
        return;
    disconnect(view, nullptr, this, nullptr);
    disconnect(page, nullptr, this, nullptr);
    page->setPromptHandler({});
    page->webChannel()->deregisterObject(m_transport);
    if (!page->isBusy()) {
        delete view;
        return;
    }

    // The engine is waiting further down the stack, and would crash on return without its page.
    view->setParent(nullptr);
    for (QDialog *dialog : view->findChildren<QDialog *>())
        dialog->reject();
    connect(page, &EnginePage::becameIdle, view, &QObject::deleteLater);
}

void ChromiumWebPage::addDocumentScript(const QString &source)
{
    m_scripts << "function (host) {\n" + source + "\n}";
    installScripts();
}

void ChromiumWebPage::installScripts()
{
    if (!m_page)
        return;
    QWebEngineScript script;
    script.setSourceCode(QString("%1(\"%2\", [%3]);").arg(bootstrapSource(), m_secret, m_scripts.join(',')));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    m_page->scripts().clear();
    m_page->scripts().insert(script);
}

bool ChromiumWebPage::answerPrompt(const QUrl &origin, const QString &message, const QString &text, QString *answer)
{
    if (!message.startsWith(m_secret))
        return false;
    if (message != m_secret) {
        *answer = receiveCall(origin, message.mid(m_secret.size()), text);
        return true;
    }
    m_documentArrived = !origin.isEmpty();
    m_documentAnnounced = true;
    const QString key = admitDocument(origin);
    // The document marks itself with its id: one more script run for each document would delay its first calls.
    *answer = QString::fromUtf8(
        QJsonDocument(QJsonObject{{"id", documentId()}, {"key", key}}).toJson(QJsonDocument::Compact));
    emit documentCreated();
    return true;
}

void ChromiumWebPage::confirmDocument()
{
    // A document that may run no scripts, as one that its server sandboxes, takes the place of the one before without
    // announcing itself. The mark of the one before tells whether it is still there.
    const qint64 expected = documentId();
    if (!m_page || !expected)
        return;
    m_page->runJavaScript(ReadMarkScript, [self = QPointer(this), expected](const QVariant &mark) {
        if (!self || mark.toLongLong() == expected)
            return;
        // Queued, because this runs inside the engine.
        QMetaObject::invokeMethod(
            self,
            [self, expected] {
                if (self && self->documentId() == expected)
                    self->endDocument();
            },
            Qt::QueuedConnection);
    });
}

void ChromiumWebPage::onLoadFinished(bool ok)
{
    fitCanvasToText();
    const QUrl address = url();
    const bool documentArrived = std::exchange(m_documentArrived, false);
    const bool loadRequested = std::exchange(m_loadRequested, false);
    if (!std::exchange(m_documentAnnounced, false))
        confirmDocument();
    if (ok) {
        finishLoad(true, address, address.scheme() == "about" ? NoHttpStatus : HttpOk);
        return;
    }
    if (!documentArrived && loadRequested) {
        finishLoad(false, address, NoHttpStatus);
        return;
    }

    // The engine calls every status from 400 up a failure. When the server has sent a page to say so, that is a
    // finished load all the same. A link that leads to no document, as a download does, is no load at all.
    const auto report = [self = QPointer(this), address, documentArrived](const QVariant &hasContent) {
        const bool shown = hasContent.toBool();
        // Queued, because this runs inside the engine, and even while its page is being deleted.
        if (self && (documentArrived || !shown)) {
            QMetaObject::invokeMethod(
                self, [=] { self->finishLoad(shown, address, shown ? HttpError : NoHttpStatus); },
                Qt::QueuedConnection);
        }
    };
    evaluate("location.protocol !== 'chrome-error:' && Boolean(document.body?.firstChild)", report);
}

void ChromiumWebPage::onRendererTerminated(int status)
{
    endDocument();
    RendererEnd how = RendererEnd::Abnormal;
    if (status == QWebEnginePage::KilledTerminationStatus)
        how = RendererEnd::Killed;
    else if (status == QWebEnginePage::CrashedTerminationStatus)
        how = RendererEnd::Crashed;
    emit rendererTerminated(how);
}

void ChromiumWebPage::navigate(const QUrl &url, Navigation kind)
{
    if (!m_page)
        return;
    m_loadRequested = kind == Navigation::Load;
    m_page->load(url);
    AppProfile::closeFirstAtExit();
}

QUrl ChromiumWebPage::url() const
{
    return m_page ? m_page->url() : QUrl();
}

void ChromiumWebPage::evaluate(const QString &script, const std::function<void(const QVariant &)> &done)
{
    if (m_page && done)
        m_page->runJavaScript(script, done);
    else if (m_page)
        m_page->runJavaScript(script);
}

void ChromiumWebPage::setCookie(const QUrl &site, const QNetworkCookie &cookie)
{
    if (m_page)
        m_page->profile()->cookieStore()->setCookie(cookie, site);
}

void ChromiumWebPage::setBackgroundColor(const QColor &color)
{
    if (m_page)
        m_page->setBackgroundColor(color);
}

void ChromiumWebPage::setSkinBackgroundColor(const QColor &color)
{
    m_skinBackground = color;
    setBackgroundColor(color);
}

void ChromiumWebPage::fitCanvasToText()
{
    // The engine's canvas is white; a light surface needs no second look.
    if (!m_skinBackground.isValid() || m_skinBackground == Qt::white)
        return;
    evaluate(DarkTextProbe, [self = QPointer(this)](const QVariant &darkText) {
        const bool dark = darkText.toBool();
        // Queued, because this runs inside the engine.
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self.data(),
            [self, dark] {
                if (self && self->m_skinBackground.isValid())
                    self->setBackgroundColor(dark ? QColor(Qt::white) : self->m_skinBackground);
            },
            Qt::QueuedConnection);
    });
}

void ChromiumWebPage::setAllowAllOrigins(bool allow)
{
    if (m_page)
        m_page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, allow);
}

void ChromiumWebPage::setDropsEnabled(bool enabled)
{
    if (m_view)
        m_view->setAcceptDrops(enabled);
}

qint64 ChromiumWebPage::rendererPid() const
{
    return m_page ? m_page->renderProcessPid() : 0;
}
