#pragma once

#include "tuzlite/web/bridge/kxwebviewjsapirunner.h"

#include <QMap>
#include <QPointer>
#include <QUrl>

#include <functional>

class KWebPage;
class QNetworkCookie;
class QWidget;

enum KxWebViewRenderProcessAbnormalTermination : int {
    RENDER_PROCESS_DEFAULT = -1,
    RENDER_PROCESS_ABNORMAL_TERMINATION = 0,
    RENDER_PROCESS_KILLED = 1,
    RENDER_PROCESS_CRASHED = 2,
    RENDER_PROCESS_ABI_INCOMPATIBLE = 3,
    RENDER_PROCESS_CREATION_TIMEOUT = 4,
    LIBCEF_LOAD_FAIL = 5,
    RENDER_PROCESS_UNKNOWN = 99,
};

/// A link that a page wants opened in a new window.
struct KxWebViewClickedContext
{
    QUrl url;
};

/// A browser whose trusted pages (see KWebPage) reach a script object through `window.velto`.
class TUZLITE_EXPORT KxWebViewContainer : public KxWebViewJsApiRunner
{
    Q_OBJECT

public:
    /// With FullIntegrity, a page's scripts can neither replace nor alter `window.velto`.
    enum ApiIntegrity { DefaultIntegrity = 0, FullIntegrity = 1 };
    /// The reasons of browserException().
    enum Exception { EngineUnavailable = 1 };

    /// The container and its web view become children of \a parent. \a name is the object name.
    KxWebViewContainer(QWidget *parent, const QString &appId, const QString &name = {});
    ~KxWebViewContainer() override;

    /// The widget to put into a layout; it exists before the browser does.
    QWidget *getWebView() const;
    /// Null until the browser is created.
    KWebPage *page() const;

    /// Creates the browser, and emits browserCreated() or browserException() before it returns. \a defaultUrl is
    /// loaded unless loadURL() is called before control returns to the event loop.
    void createBrowser(const QString &defaultUrl);
    bool isBrowserCreated() const;

    /// See KWebPage::load() and KWebPage::followLink(). Both do nothing without a browser.
    void loadURL(const QUrl &url);
    void followLink(const QUrl &url);
    QUrl url() const;

    /// \a done learns whether the cookie was handed to the browser.
    void setCookie(const QUrl &site, const QNetworkCookie &cookie, const std::function<void(bool)> &done = {});

    /// The browser keeps the storage and the files of the id that it was created with.
    void setAppID(const QString &appId);
    QString getAppID() const;

    /// Identifies the launch that this browser belongs to. Nothing here reports per browser, so the id is not kept.
    void setBrowserTraceId(const QMap<QString, QString> &) {}

    /// Takes effect when called before createBrowser().
    void setWebViewApiIntegrity(ApiIntegrity integrity);

    /// Lets the user drag things into the page; files are announced by dragEnter().
    void setEnableDrag(bool enable);
    /// See KWebPage::setLoadTimeout(); it applies from the next loadURL() on.
    void setLoadTimeout(int milliseconds);

    void runJavaScript(const QString &script) override;
    qint64 documentId() const override;

signals:
    void browserCreated();
    void browserException(qint32 reason);
    void loadFinished(bool ok);
    /// Follows loadFinished(true). Only the main frame is reported; \a httpCode is a KWebPage::HttpStatus.
    void loadFinishedWithDetail(bool isMainFrame, qint64 frameId, const QString &url, int httpCode);
    void renderProcAbnormalTerminate(KxWebViewRenderProcessAbnormalTermination status);
    /// See KWebPage::documentEnded().
    void documentEnded(qint64 documentId);
    void linkClicked(const KxWebViewClickedContext &context);
    void dragEnter(const QStringList &files);

private:
    void connectPage();
    void onMessagePosted(const QString &text);

    QString m_appId;
    QPointer<QWidget> m_view;
    QPointer<KWebPage> m_page;
    ApiIntegrity m_integrity = DefaultIntegrity;
    bool m_dragEnabled = false;
    int m_loadTimeoutMs;
    bool m_loadRequested = false;
};

Q_DECLARE_METATYPE(KxWebViewRenderProcessAbnormalTermination)
Q_DECLARE_METATYPE(KxWebViewClickedContext)
