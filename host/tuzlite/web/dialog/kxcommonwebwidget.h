#pragma once

#include "tuzlite/web/bridge/kxcommonjsapi.h"

#include <QUrl>
#include <QWidget>

class KxWebViewContainer;
class KLiteButton;
class KLiteLabel;
class QStackedWidget;

namespace tuzlite {

/// Shows one of the suite's service pages, with a waiting and a failure notice. The page's root methods are
/// "closeWindow", "updatevipinfo" {info} and "notifyInfo" {name, info}.
class TUZLITE_EXPORT KxCommonWebWidget : public QWidget
{
    Q_OBJECT

public:
    enum CloseReason { ClosedByUser, ClosedByPage };
    Q_ENUM(CloseReason)

    explicit KxCommonWebWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~KxCommonWebWidget() override;

    /// Opens \a url; the first call creates the browser and calls initJsObject().
    void loadUrl(const QUrl &url);

    KxWebViewContainer *webContainer() const { return m_container; }

signals:
    /// The page has something to tell whoever opened it.
    void notifyInfo(const QString &name, const QString &info);

protected:
    /// The page's script object, made and connected by the first call.
    virtual KxCommonJsApi *initJsObject();

    /// Every way of closing comes through here, once. An override ends by calling it.
    virtual void closeWindow(CloseReason reason);

    void closeEvent(QCloseEvent *event) override;

private:
    void createBrowser();
    void showNotice(const QString &text, bool canRetry);
    void showFailure();
    void requestClose(CloseReason reason);

    KxWebViewContainer *m_container;
    KxCommonJsApi *m_jsApi = nullptr;
    QStackedWidget *m_pages;
    QWidget *m_notice;
    KLiteLabel *m_noticeText;
    KLiteButton *m_retry;
    QUrl m_url;
    bool m_closing = false;
};

} // namespace tuzlite
