#include "tuzlite/web/kwebpage.h"

#include "tuzlite/telemetry/kxloggerlite.h"
#include "tuzlite/web/kwebaddress.h"
#include "tuzlite/web/kwebengine.h"
#include "tuzlite/web/kwebpackage.h"
#include "vorn/process/kprocess.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QUuid>

namespace {

int nextBrowserId()
{
    static int lastId = 0;
    return ++lastId;
}

qint64 nextDocumentId()
{
    static qint64 lastId = 0;
    return ++lastId;
}

} // namespace

KWebPage *KWebPage::create(const QString &appId, QWidget *parent)
{
    const KWebEngine::PageFactory factory = KWebEngine::pageFactory();
    return factory ? factory(appId, parent) : nullptr;
}

KWebPage::KWebPage(const QString &appId, QWidget *parent)
    : QWidget(parent)
    , m_appId(appId)
    , m_browserId(nextBrowserId())
{
    m_loadTimer.setSingleShot(true);
    connect(&m_loadTimer, &QTimer::timeout, this, &KWebPage::giveWay);
}

KWebPage::~KWebPage() = default;

int KWebPage::browserId() const
{
    return m_browserId;
}

void KWebPage::setLoadTimeout(int milliseconds)
{
    m_loadTimeoutMs = milliseconds;
}

void KWebPage::load(const QUrl &address)
{
    m_home = KWebAddress::completed(address);
    m_loadStartPending = true;
    m_documentSinceLoad = false;
    m_gaveWay = GaveWay::No;
    if (m_loadTimeoutMs > 0)
        m_loadTimer.start(m_loadTimeoutMs);
    else
        m_loadTimer.stop();
    navigate(m_home, Navigation::Load);
}

void KWebPage::startNavigation()
{
    // After a load that gave way, a navigation of the page's own or a link's is news again, whatever it brings.
    if (!std::exchange(m_loadStartPending, false))
        m_gaveWay = GaveWay::No;
}

void KWebPage::giveWay()
{
    // The engine reports a load only once every picture and frame of it has come or failed, and a server may never
    // answer. What the user can see decides.
    m_gaveWay = m_documentSinceLoad ? GaveWay::Shown : GaveWay::Failed;
    // Without the query, which may hold a key.
    KxLoggerLite::writeWarning(
        "tuzlite",
        QString("[KWebPage] the load of %1 gave way after %2 ms, %3")
            .arg(m_home.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo),
                 QString::number(m_loadTimeoutMs), m_documentSinceLoad ? "its document shown" : "with nothing shown"));
    emit loadFinished(m_documentSinceLoad, url(), m_documentSinceLoad ? HttpOk : NoHttpStatus);
}

void KWebPage::finishLoad(bool ok, const QUrl &url, int httpStatus)
{
    m_loadTimer.stop();
    const GaveWay gaveWay = std::exchange(m_gaveWay, GaveWay::No);
    if (gaveWay == GaveWay::Shown || (gaveWay == GaveWay::Failed && !ok))
        return;
    emit loadFinished(ok, url, httpStatus);
}

void KWebPage::followLink(const QUrl &link)
{
    const bool allowed = KWebAddress::isLocal(link)
                             ? KWebAddress::isLocal(url()) && !KWebPackage::ofApp(m_appId).resolve(link).isEmpty()
                             : vorn::guardwell::KProcess::checkUrl(link.toString(QUrl::FullyEncoded));
    if (allowed)
        navigate(link, Navigation::Link);
}

bool KWebPage::isTrusted() const
{
    // Neither test is enough alone. The address changes as soon as a load starts, while the old document lives on;
    // and a document that cannot run scripts replaces the old one without announcing itself.
    return !m_documentKey.isEmpty() && trusts(url());
}

qint64 KWebPage::documentId() const
{
    return m_documentId;
}

void KWebPage::setCallHandler(CallHandler handler)
{
    m_callHandler = std::move(handler);
}

void KWebPage::runJavaScript(const QString &script)
{
    if (isTrusted())
        evaluate(script);
}

QString KWebPage::admitDocument(const QUrl &origin)
{
    endDocument();
    m_documentId = nextDocumentId();
    if (!origin.isEmpty())
        m_documentSinceLoad = true;
    m_documentKey = trusts(origin) ? QUuid::createUuid().toString(QUuid::Id128) : QString();
    return m_documentKey;
}

void KWebPage::endDocument()
{
    m_documentKey.clear();
    if (const qint64 ended = std::exchange(m_documentId, 0))
        emit documentEnded(ended);
}

QString KWebPage::receiveCall(const QUrl &origin, const QString &key, const QString &request)
{
    if (!m_callHandler || !accepts(key) || !trusts(origin))
        return {};
    // A copy, because the handler may delete this page and with it the member.
    const CallHandler handler = m_callHandler;
    const QString answer = handler(request);
    return answer.isNull() ? QString("") : answer;
}

void KWebPage::receivePost(const QString &key, const QString &text)
{
    // Queued: a receiver may open a dialog, and the engine does no work in an event loop nested in one of its own
    // tasks. A document that ends meanwhile is no longer heard.
    if (accepts(key))
        QMetaObject::invokeMethod(
            this,
            [this, key, text] {
                if (accepts(key))
                    emit messagePosted(text);
            },
            Qt::QueuedConnection);
}

void KWebPage::receiveUnhandledKey(const QString &key, const QString &name)
{
    // The other keys that the engine does not use come back on their own. Queued for the reason given above: the
    // parent may well ask the user something.
    if (!accepts(key) || name != "Escape")
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // To the parent, past keyPressEvent().
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            if (QWidget *parent = parentWidget())
                QCoreApplication::sendEvent(parent, &press);
        },
        Qt::QueuedConnection);
}

void KWebPage::keyPressEvent(QKeyEvent *event)
{
    // The engine hands back the Escape that closed one of its pop-ups, a list's for one, which the document never
    // saw. Whether the document used an Escape, only the document can tell.
    if (event->matches(QKeySequence::Cancel))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

bool KWebPage::trusts(const QUrl &url) const
{
    return KWebAddress::haveSameOrigin(url, m_home) || KWebAddress::isInWebDomains(url);
}

bool KWebPage::accepts(const QString &key) const
{
    return !m_documentKey.isEmpty() && key == m_documentKey;
}
