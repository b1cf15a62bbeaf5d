#pragma once

#include "tuzlite/script/kwebviewparams.h"
#include "tuzlite/tuzlite_global.h"

#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>

class QNetworkCookie;

/// One browser page, as a widget. The web engine library implements it, and is loaded by the first create().
///
/// The page decides who may talk to native code. A document is *trusted* when it is in the main frame and its origin
/// is that of the address given to load() or lies in the deployment's web domains. Only trusted documents get the
/// document scripts, are heard by the handlers, and run what runJavaScript() is given.
///
/// Each document that the main frame shows has an id of its own, from its arrival until it ends, and ends once: when
/// another takes its place, trusted or not, and when its renderer ends. What native code keeps for a document (its
/// listeners, the calls that it has yet to be answered) belongs to it and should go with documentEnded(); calls that
/// it posted and that wait in the event loop are dropped with it.
///
/// Keys that a document leaves alone go on to the page's parent, as any widget's do. Escape is the document's to pass
/// on: when a trusted document has not used it (no listener prevented it, and it closed none of the document's
/// dialogs nor emptied a search field), the parent gets a key press of its own for it; no other Escape leaves the page.
///
/// A load that load() began is given its end: once the time-out has passed, a page that shows its document counts as
/// loaded although a picture or a frame of it is still on its way, and one that has none as failed. So no caller's
/// loading page waits for ever on a server that does not answer.
///
/// The page may be deleted at any time, even from a nested event loop inside one of its handlers.
class TUZLITE_EXPORT KWebPage : public QWidget
{
    Q_OBJECT

public:
    /// The engine does not tell the status of a response, only its class. These stand for the classes.
    enum HttpStatus {
        NoHttpStatus = 0, ///< nothing was fetched: a failed load, or "about:blank"
        HttpOk = 200,
        HttpError = 400, ///< the server sent an error document of its own, which the page now shows
    };

    enum class RendererEnd { Abnormal, Killed, Crashed };
    Q_ENUM(RendererEnd)

    using CallHandler = std::function<QString(const QString &request)>;

    static constexpr int DefaultLoadTimeoutMs = KWebviewParams::DefaultLoadTimeout;

    /// A new page, or null when the web engine cannot be loaded. \a appId selects the web storage and the local
    /// files that the page may read (see KWebPackage); any id without a package gets neither.
    static KWebPage *create(const QString &appId, QWidget *parent = nullptr);

    ~KWebPage() override;

    /// Positive, and never used again in this process.
    int browserId() const;

    /// Opens \a address, completed when it has no scheme, and trusts its origin in place of the one opened before.
    void load(const QUrl &address);
    /// How long a load() may take before it gives way; 0 or less waits for ever. It applies from the next load() on.
    void setLoadTimeout(int milliseconds);
    /// Opens an address that came from a page. It gains no trust; only web addresses and the app's files are followed.
    void followLink(const QUrl &link);
    virtual QUrl url() const = 0;

    /// Whether the document now in the main frame is trusted.
    bool isTrusted() const;
    /// The document now in the main frame: positive and never used again in this process, or 0 while there is none
    /// that the page knows, as after its renderer has ended.
    qint64 documentId() const;

    /// Runs \a source in every trusted document from now on, before the document's own scripts. It is the body of a
    /// function with one parameter, `host`, which it should keep to itself:
    ///
    ///     host.call(text)   waits for the call handler and returns its text, or null when refused
    ///     host.post(text)   returns at once; the text arrives as messagePosted()
    virtual void addDocumentScript(const QString &source) = 0;

    /// Answers `host.call`. The document is blocked meanwhile, so runJavaScript() takes effect only afterwards.
    void setCallHandler(CallHandler handler);

    /// Runs \a script in the main frame if its document is trusted.
    void runJavaScript(const QString &script);

    /// Runs \a script in the main frame whoever it belongs to, so it must hold nothing private. \a done gets the
    /// value of its last expression.
    virtual void evaluate(const QString &script, const std::function<void(const QVariant &)> &done = {}) = 0;

    /// Cookies are shared by the pages of an app, and are never written to disk.
    virtual void setCookie(const QUrl &site, const QNetworkCookie &cookie) = 0;

    /// The colour behind the document, which also shows until the document is first painted.
    virtual void setBackgroundColor(const QColor &color) = 0;
    /// The skin's surface, behind each document until it has loaded, so that a dark window does not flash white.
    /// Once loaded, a document whose text is dark, as it is in any document that says nothing of its colours or of
    /// "color-scheme", is given the engine's light canvas instead, as in a browser; one with light text keeps the
    /// surface.
    virtual void setSkinBackgroundColor(const QColor &color) = 0;

    /// Lets a local document read the responses of any site, whatever their CORS headers say. Off by default.
    virtual void setAllowAllOrigins(bool allow) = 0;

    /// Whether things dragged in from outside reach the document. Off by default.
    virtual void setDropsEnabled(bool enabled) = 0;

    /// The process that renders the page, or 0 while there is none.
    virtual qint64 rendererPid() const = 0;

signals:
    /// The main frame has a new document, trusted or not, whose scripts have yet to run. Emitted while the document
    /// waits: do not run an event loop.
    void documentCreated();
    /// The document \a documentId has left the main frame. Comes before the documentCreated() of the next, and under
    /// the same condition: do not run an event loop.
    void documentEnded(qint64 documentId);
    /// The main frame shows a document (\a ok), or none could be fetched. Not emitted for a load that another replaced,
    /// nor for a link that leaves the document in place, as a download does. A load that gave way is reported once
    /// more only when it failed so and its document comes after all.
    void loadFinished(bool ok, const QUrl &url, int httpStatus);
    /// The page is blank until the next load().
    void rendererTerminated(KWebPage::RendererEnd how);
    /// The document wants \a url in a new window. None is opened.
    void newWindowRequested(const QUrl &url);
    /// Local files were dragged over the page while drops are enabled.
    void filesDragged(const QStringList &paths);
    /// A trusted document called `host.post`. Emitted from the event loop, in the order of the calls.
    void messagePosted(const QString &text);
    void titleChanged(const QString &title);

protected:
    KWebPage(const QString &appId, QWidget *parent);

    enum class Navigation { Load, Link };
    virtual void navigate(const QUrl &url, Navigation kind) = 0;

    /// The engine has begun a navigation, that of load() or another.
    void startNavigation();
    /// The engine's outcome of a navigation, which the page reports as loadFinished(). May delete the page.
    void finishLoad(bool ok, const QUrl &url, int httpStatus);

    /// Ends the document before, and notes that the main frame has a new one of \a origin. Returns the key that the
    /// document must present with each call, or an empty text when it is not trusted.
    QString admitDocument(const QUrl &origin);
    /// The document now in the main frame has gone, and none that the page knows has come in its place.
    void endDocument();

    /// The answer of the call handler, or a null text when the caller is refused. May delete the page.
    QString receiveCall(const QUrl &origin, const QString &key, const QString &request);
    void receivePost(const QString &key, const QString &text);
    /// The document has left the key of that DOM name alone.
    void receiveUnhandledKey(const QString &key, const QString &name);

    void keyPressEvent(QKeyEvent *event) override;

private:
    /// How the running load ended when its time ran out, if it did.
    enum class GaveWay { No, Shown, Failed };

    bool trusts(const QUrl &url) const;
    bool accepts(const QString &key) const;
    void giveWay();

    const QString m_appId;
    const int m_browserId;
    QUrl m_home;
    qint64 m_documentId = 0;
    QString m_documentKey;
    CallHandler m_callHandler;

    int m_loadTimeoutMs = DefaultLoadTimeoutMs;
    QTimer m_loadTimer;
    /// Whether the next navigation to begin is that of load().
    bool m_loadStartPending = false;
    /// Whether the main frame has had a document since load().
    bool m_documentSinceLoad = false;
    GaveWay m_gaveWay = GaveWay::No;
};
