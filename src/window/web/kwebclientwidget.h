#pragma once

#include "quorvane_global.h"
#include "tuzlite/ui/frame/kframeclientwidget.h"

#include <QDateTime>
#include <QUrl>
#include <QVariantMap>
#include <QVector>

class KWebClientPrivatePane;
class KxWebViewContainer;
class QStackedWidget;

/// The client view of a web app: a stack of the loading page, the error page and the app's own page. It loads the
/// app's address, keeps the user's session cookie in the browser, and reports how the load went.
///
/// Page types are those of appframework::PageType.
class QUORVANE_AUTOTEST_EXPORT KWebClientWidget : public KFrameClientWidget
{
    Q_OBJECT

public:
    // kwebclientwidget.cpp
    /// The keys of \a params are in WebClientParam. The container exists on return, before anybody can have connected
    /// to webcontainerCreated(), unless the host's plug-ins are still loading or the browser component is missing.
    KWebClientWidget(QWidget *parent, const QVariantMap &params);
    ~KWebClientWidget() override;

    /// Null until it is created.
    KxWebViewContainer *webContainer() const;

    /// Loads \a url now, or as soon as there is a browser.
    void setUrl(const QUrl &url);

    /// Gives a client that was made ahead of time its app, and starts the clock of the launch.
    void applyPrestartParams(const QVariantMap &params);

    // kwebclientwidget_pages.cpp
    void gotoPage(int type);
    int currentPageType() const;

signals:
    void webcontainerCreated(KxWebViewContainer *container);
    void WebLoadedFinished(const QString &url, int httpCode, KxWebViewContainer *container);
    void currentPageChanged(int type);

public slots:
    // kwebclientwidget.cpp
    void onReload();

protected:
    // kwebclientwidget.cpp
    virtual KxWebViewContainer *createWebContainer();
    virtual void createBrowser();
    virtual void setAutoCookie();

    void resizeEvent(QResizeEvent *event) override;

    // kwebclientwidget_pages.cpp
    virtual void initPages();
    /// Null for a type that this widget does not build.
    virtual QWidget *createPage(int type);

protected slots:
    // kwebclientwidget.cpp
    virtual void onBeforeCreateBrowser();
    virtual void onBrowserCreated();
    void onUserInfoChanged();
    void onLoginStatusChanged();
    void onPluginManagerReady();

    // kwebclientwidget_pages.cpp
    virtual void onLoadFinished(bool ok);
    virtual void onLoadFinishedWithDetail(bool isMainFrame, qlonglong frameId, const QString &url, int httpCode);

private:
    friend class KWebClientPrivatePane;

    // kwebclientwidget.cpp
    void readAppParams(const QVariantMap &params);
    void init();
    /// Offers to load the missing browser component; goes on with init() once it is there.
    void askForBrowserComponent();
    void updateWebViewMask();

    // kwebclientwidget_pages.cpp
    void addPage(int type, QWidget *page);
    void showStartFailure(const QString &function, const QString &reason);
    void reportStartPerformance();

    KWebClientPrivatePane *m_pane = nullptr;
    QStackedWidget *m_stack = nullptr;
    /// The type of each page, by its index in the stack.
    QVector<int> m_pageTypes;

    QUrl m_url;
    bool m_autoCookie = false;
    bool m_openApp = false;
    QString m_appName;
    QString m_appIcon;
    QString m_appId;
    QString m_session;
    int m_loadTimeoutMs = 0; ///< for KWebPage::setLoadTimeout(), from the parameters

    QDateTime m_startTime;
    QDateTime m_containerCreatedTime;
    QDateTime m_browserCreatedTime;
};
