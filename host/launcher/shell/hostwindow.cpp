#include "launcher/shell/hostwindow.h"

#include "launcher/shell/pagetabs.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/kit/klitetoastwidget.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QPointer>
#include <QScreen>

namespace {

constexpr int PaneWidth = 360;
constexpr QSize PreferredSize(1040, 680);
// The share of the screen that the window takes at most, which leaves room for the window manager's frame and for the
// desktop around it.
constexpr qreal LargestScreenShare = 0.9;
constexpr char AppIdProperty[] = "appId";

void showInFront(QWidget *window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

HostWindow::HostWindow()
    : m_tabs(new PageTabs(this))
    , m_pane(new PageTabs(this))
{
    setWindowTitle("Quorvane");
    setWindowIcon(KDrawHelper::loadIcon("host_logo"));
    resize(preferredSize());

    auto *skinButton = new KLiteButton(this);
    skinButton->setObjectName("skinButton");
    skinButton->setIcon(KDrawHelper::loadIcon("host_skin"));
    skinButton->setToolTip(tr("Switch between light and dark"));
    skinButton->setFixedSize(dp(32, 32));
    connect(skinButton, &KLiteButton::clicked, this, &HostWindow::skinSwitchRequested);
    m_tabs->setTrailingWidget(skinButton);
    m_tabs->setMinimumSize(dp(360, 320));
    m_pane->setMinimumWidth(dp(PaneWidth));

    // The gap between the areas lets the window's own colour through, as a hairline.
    setBackgroundRole(QPalette::Mid);
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(1);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_pane);

    for (PageTabs *area : {m_tabs, m_pane}) {
        connect(area, &PageTabs::pageRemoved, this, &HostWindow::onPageRemoved, Qt::QueuedConnection);
        // Going on with the work means that the user no longer wants the window closed.
        connect(area, &PageTabs::tabBarClicked, this, [this] { m_closing = false; });
    }
    updateAreas();
}

HostWindow::~HostWindow() = default;

void HostWindow::setHomePage(QWidget *page)
{
    // A window that so far held a pane alone is as narrow as the pane.
    if (m_tabs->isHidden())
        resize(preferredSize());
    m_home = page;
    m_tabs->addPage(page, PageTabs::Permanent);
    updateAreas();
}

void HostWindow::expectPage()
{
    ++m_expectedPages;
}

void HostWindow::pageSettled()
{
    --m_expectedPages;
    onPageRemoved();
}

void HostWindow::dock(QWidget *page, KClientSvrProxy::DockArea area)
{
    m_closing = false;
    PageTabs *tabs = area == KClientSvrProxy::DockArea::Tabs ? m_tabs : m_pane;
    if (tabs->indexOf(page) < 0)
        tabs->addPage(page, PageTabs::Closable);
    tabs->setCurrentWidget(page);
    updateAreas();
    if (!isVisible() && m_tabs->isHidden())
        resize(dp(PaneWidth), height());
}

bool HostWindow::activateApp(const QString &appId)
{
    for (QWidget *page : closablePages()) {
        if (page->property(AppIdProperty) != appId)
            continue;
        m_closing = false;
        if (page->isWindow())
            showInFront(page);
        else
            (m_tabs->indexOf(page) < 0 ? m_pane : m_tabs)->setCurrentWidget(page);
        return true;
    }
    return false;
}

void HostWindow::bringToFront()
{
    showInFront(this);
}

void HostWindow::showError(const QString &text)
{
    KLiteToastWidget::showTip(this, text, KLiteToastWidget::Warning, Qt::AlignBottom);
}

void HostWindow::closeEvent(QCloseEvent *event)
{
    const QList<QWidget *> pages = closablePages();
    m_closing = !pages.isEmpty();
    event->setAccepted(pages.isEmpty());
    for (const QPointer<QWidget> &page : QList<QPointer<QWidget>>(pages.begin(), pages.end())) {
        if (page && page->isWindow()) {
            connect(page, &QObject::destroyed, this, &HostWindow::onPageRemoved,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        }
        if (page)
            page->close();
    }
}

QList<QWidget *> HostWindow::closablePages() const
{
    QList<QWidget *> pages;
    for (const PageTabs *area : {m_tabs, m_pane}) {
        for (int i = 0; i < area->count(); ++i)
            pages << area->widget(i);
    }
    pages.removeOne(m_home);
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->property(AppIdProperty).isValid())
            pages << child;
    }
    return pages;
}

void HostWindow::updateAreas()
{
    m_tabs->setHidden(m_tabs->count() == 0);
    m_pane->setHidden(m_pane->count() == 0);
}

void HostWindow::onPageRemoved()
{
    updateAreas();
    if ((m_closing || !m_home) && m_expectedPages == 0 && closablePages().isEmpty())
        close();
}

QSize HostWindow::preferredSize() const
{
    // On a small screen, or at a large scale, the preferred size can exceed what the screen has room for.
    return dp(PreferredSize.width(), PreferredSize.height())
        .boundedTo(screen()->availableGeometry().size() * LargestScreenShare);
}
