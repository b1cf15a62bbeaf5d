#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

class KxCommonJsApi;
class KxWebViewContainer;
class QStackedLayout;
class StatusPage;

namespace AppFrameWork {
class IKAppRuntimeEnv;
}

/// An app's web page with its script API, for a container that brings its own browser.
class AppBrowser : public QWidget
{
    Q_OBJECT

public:
    /// The app's package must have been loaded. The page starts to load from the event loop.
    AppBrowser(AppFrameWork::IKAppRuntimeEnv *env, QWidget *parent);

    /// Lives as long as this widget.
    KxCommonJsApi *scriptRoot() const { return m_scriptRoot; }

signals:
    /// \a page is an appframework::PageType.
    void currentPageChanged(int page);

private:
    void load();
    void showPage(int page);

    const QPointer<AppFrameWork::IKAppRuntimeEnv> m_env;
    const QUrl m_url;
    QStackedLayout *const m_pages;
    StatusPage *const m_status;
    KxWebViewContainer *const m_browser;
    KxCommonJsApi *m_scriptRoot;
};
