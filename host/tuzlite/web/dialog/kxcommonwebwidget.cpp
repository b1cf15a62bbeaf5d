/*
 * Switches between a notice and a web page as a load proceeds, and funnels all closing into one
 * closeWindow() call. loadUrl() shows the waiting notice, creates the browser if there is none and
 * starts the load; the page's loadFinished then brings up the web view or the failure notice.
 * Requests of the page's script arrive as signals of the script object. m_url serves the retry
 * button, and m_closing keeps a close from being handled twice.
 */
#include "tuzlite/web/dialog/kxcommonwebwidget.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/kit/klitelabel.h"
#include "tuzlite/web/dialog/kxwebdialogjsapi.h"
#include "tuzlite/web/kwebaddress.h"
#include "tuzlite/web/kwebpage.h"
#include "tuzlite/web/kxwebviewcontainer.h"

#include <QCloseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tuzlite {

namespace {
constexpr int NoticeSpacing = 16;
}

KxCommonWebWidget::KxCommonWebWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_container(new KxWebViewContainer(this, {}))
    , m_pages(new QStackedWidget(this))
    , m_notice(new QWidget(this))
    , m_noticeText(new KLiteLabel(m_notice))
    , m_retry(new KLiteButton(m_notice, KLiteThemeSupports::Medium))
{
    KDrawHelper::setObjectThemeClassName(m_noticeText, "KLiteLabel_Secondary");
    m_retry->applyThemeClass("KLiteButton_Text_Major");
    m_retry->setText(tr("Try again"));
    m_retry->hide();
    connect(m_retry, &KLiteButton::clicked, this, [this] { loadUrl(m_url); });

    auto *layout = new QVBoxLayout(m_notice);
    layout->setSpacing(dp(NoticeSpacing));
    layout->addStretch();
    layout->addWidget(m_noticeText, 0, Qt::AlignHCenter);
    layout->addWidget(m_retry, 0, Qt::AlignHCenter);
    layout->addStretch();

    auto *frame = new QVBoxLayout(this);
    // Leaves only the margins of the widget itself, which a subclass may set to keep room for a
    // border.
    frame->setContentsMargins({});
    frame->addWidget(m_pages);
    m_pages->addWidget(m_notice);
    m_pages->addWidget(m_container->getWebView());

    connect(m_container, &KxWebViewContainer::browserException, this, &KxCommonWebWidget::showFailure);
    connect(m_container, &KxWebViewContainer::renderProcAbnormalTerminate, this, &KxCommonWebWidget::showFailure);
    connect(m_container, &KxWebViewContainer::linkClicked, this,
            [this](const KxWebViewClickedContext &link) { m_container->followLink(link.url); });
}

KxCommonWebWidget::~KxCommonWebWidget() = default;

void KxCommonWebWidget::loadUrl(const QUrl &url)
{
    // Stored before the test for empty, because showFailure() offers a retry only when there is an
    // address to load again.
    m_url = url;
    if (url.isEmpty()) {
        showFailure();
        return;
    }
    showNotice(tr("Loading…"), false);
    if (!m_container->isBrowserCreated())
        createBrowser();
    m_container->loadURL(url);
}

void KxCommonWebWidget::createBrowser()
{
    // Starts on a blank page, so that the script object and the connections below are in place
    // before loadUrl() asks for the real address.
    m_container->createBrowser(KWebAddress::Blank);
    KWebPage *page = m_container->page();
    if (!page)
        return;
    initJsObject();
    page->setSkinBackgroundColor(KDrawHelper::paletteColor("surface", this));
    connect(page, &KWebPage::titleChanged, this, &QWidget::setWindowTitle);
    // A server's error page counts as a failure too, even though it loaded.
    connect(page, &KWebPage::loadFinished, this, [this](bool ok, const QUrl &, int httpStatus) {
        if (ok && httpStatus != KWebPage::HttpError)
            m_pages->setCurrentWidget(m_container->getWebView());
        else
            showFailure();
    });
}

KxCommonJsApi *KxCommonWebWidget::initJsObject()
{
    if (!m_jsApi) {
        auto *api = new KxWebDialogJsApi(m_container);
        connect(api, &KxWebDialogJsApi::infoNotified, this, &KxCommonWebWidget::notifyInfo);
        connect(api, &KxWebDialogJsApi::closeRequested, this, [this] { requestClose(ClosedByPage); });
        api->jsConnect();
        m_jsApi = api;
    }
    return m_jsApi;
}

void KxCommonWebWidget::requestClose(CloseReason reason)
{
    // Sets the flag before the call, so that the close event raised by closeWindow() finds it set
    // and stops here.
    if (!std::exchange(m_closing, true))
        closeWindow(reason);
}

void KxCommonWebWidget::closeWindow(CloseReason)
{
    // Set again for a subclass that calls this directly, without requestClose(). When the user
    // closes the window, this runs inside closeEvent(), and Qt ignores the nested close().
    m_closing = true;
    close();
}

void KxCommonWebWidget::closeEvent(QCloseEvent *event)
{
    // Accepted before closeWindow() runs, which gets no event: an override can act on a user's
    // close but not refuse it.
    event->accept();
    requestClose(ClosedByUser);
}

void KxCommonWebWidget::showNotice(const QString &text, bool canRetry)
{
    m_noticeText->setText(text);
    m_retry->setVisible(canRetry);
    m_pages->setCurrentWidget(m_notice);
}

void KxCommonWebWidget::showFailure()
{
    showNotice(tr("The page could not be loaded."), !m_url.isEmpty());
}

} // namespace tuzlite
