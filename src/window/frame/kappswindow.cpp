/*
 * Builds the frameless window and gives it its basic behaviour. init() creates the shadow, the
 * layout, the client panel and either a title bar or a floating close button, then fixes the size
 * to what the screen allows. Clicks on the buttons reach the virtual slots onClose(), onMinized()
 * and onMaximed(), which a subclass extends. event() routes hit tests and state changes to helpers
 * ahead of the dialog base. The child pointers are null until init() has run.
 */
#include "window/frame/kappswindow.h"

#include "infrastructure/skin/cleansurface.h"
#include "infrastructure/util/logline.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/frame/knchittestfilter.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "window/frame/kappsclientpanel.h"
#include "window/frame/sizestring.h"
#include "window/titlebar/kapptitlebar.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

constexpr int TitlebarHeight = 52;

/// The size that the app asks for, unless that would leave no room for the buttons that close the window.
QSize usableSize(const QString &text, bool withTitlebar)
{
    const QSize size = parseSizeString(text, defaultWindowSize());
    // One side of zero or less is enough for the whole request to be replaced by the default.
    if (size.isEmpty())
        return defaultWindowSize();
    // Each side is raised on its own: with a title bar and no scaling, 100 by 300 becomes 200 by
    // 300.
    return size.expandedTo(withTitlebar ? dp(200, TitlebarHeight) : dp(56, 44));
}

} // namespace

KAppsWindow::KAppsWindow(QWidget *parent)
    : KFrameDialog(parent)
{
    // Window managers give a dialog neither a task-bar entry nor a way to be minimised on its own.
    const Qt::WindowFlags type = parent ? Qt::Dialog : Qt::Window;
    setWindowFlags(type | Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Translucency is fixed when the native window is made, which can be before init().
    setAttribute(Qt::WA_TranslucentBackground, KDrawHelper::hasCompositor());
    new KNcHitTestFilter(this);
}

KAppsWindow::~KAppsWindow()
{
    logInfo("KAppsWindow::~KAppsWindow", "App window about to be destroyed.");
}

void KAppsWindow::init(const QVariantMap &params)
{
    m_hasBorder = true;
    m_renderWeb = params.value("renderweb").toBool();
    // A web app counts as resizable whatever "can_resize" says. The flags are set before initUi()
    // because the kind of shadow depends on whether the window is resizable from the start.
    m_resizable = m_renderWeb || params.value("can_resize").toBool();
    initUi(params.value("withtitlebar", true).toBool());

    const QSize border = dp(2, 2);
    QSize size = sizeWithShadow(usableSize(params.value("size").toString(), m_titlebar) + border);
    const QSize fitted = size.boundedTo(availableScreenSize());
    if (fitted != size) {
        // Keeps the size that was asked for, so that the client can scroll within the smaller
        // window. With a title bar of 52 and a screen of 1366 by 728, a request of 1400 by 900
        // gives a client size of 1400 by 848 and a window of 1366 by 728.
        m_clampedClientSize = size - QSize(0, titlebarHeight());
        m_clampedWindowSize = fitted;
    }
    setFixedSize(fitted);
    setProperty("clientsize", fitted - QSize(0, titlebarHeight()));
    setResizable(m_resizable);
}

void KAppsWindow::initUi(bool withTitlebar)
{
    // The layout marks the frame as built, so a second init() only sizes the window anew.
    if (m_layout)
        return;

    buildShadow();
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    updateLayoutMargins();

    if (withTitlebar)
        buildTitlebar();
    m_clientPanel = new KAppsClientPanel(this);
    m_layout->addWidget(m_clientPanel);
    if (!withTitlebar)
        buildCloseButton();
}

void KAppsWindow::buildTitlebar()
{
    m_titlebar = new KAppTitlebar(this);
    m_titlebar->setThemeClass("KAppTitleBar" + themeClassNameForSurface(this));
    m_titlebar->initUi({});
    m_titlebar->setFixedHeight(dp(TitlebarHeight));
    // These slots are virtual, so the connections reach the overrides in KAppMainWnd, which add
    // the app's events to the plain window actions.
    connect(m_titlebar, &KTitlebar::CloseClicked, this, &KAppsWindow::onClose);
    connect(m_titlebar, &KTitlebar::MinizeClicked, this, &KAppsWindow::onMinized);
    connect(m_titlebar, &KTitlebar::MaxizeClicked, this, &KAppsWindow::onMaximed);
    m_layout->addWidget(m_titlebar);
}

// The button is a child that lies over the client panel. As a window of its own it would get a task-bar entry, fall
// behind this one and show before it.
void KAppsWindow::buildCloseButton()
{
    KLiteButton *button =
        KTitlebar::createCloseButton(this, themeClassNameForSurface(this), loadThemedIcon("window_stroke_close", this));
    connect(button, &KLiteButton::clicked, this, &KAppsWindow::onClose);
    m_closeButton = button;
    m_closeButton->show();
    placeCloseButton();
}

// Runs when the button is built and at every resize, as the button is in no layout. With an
// unscaled frame at x 8 and 600 wide, it goes to x 568.
void KAppsWindow::placeCloseButton()
{
    if (!m_closeButton)
        return;
    const QRect frame = frameRect();
    m_closeButton->move(frame.x() + frame.width() - dp(40), frame.y() + dp(10));
    // Keeps the button above the client panel, which covers the same area.
    m_closeButton->raise();
}

void KAppsWindow::setCloseButtonVisible(bool visible)
{
    if (m_closeButton)
        m_closeButton->setVisible(visible);
}

KAppTitlebar *KAppsWindow::appTitlebar() const
{
    return m_titlebar;
}

KAppsClientPanel *KAppsWindow::clientPanel() const
{
    return m_clientPanel;
}

int KAppsWindow::titlebarHeight() const
{
    return m_titlebar ? m_titlebar->height() : 0;
}

QString KAppsWindow::getThemeClass() const
{
    if (m_themeClass.isEmpty())
        m_themeClass = KDrawHelper::findObjectThemeClassName(this);
    return m_themeClass;
}

// The cached name must be dropped here, or getThemeClass() would go on returning the old one.
void KAppsWindow::setThemeClass(const QString &name)
{
    setProperty(KDrawHelper::ObjectThemeClassName, name);
    m_themeClass.clear();
}

void KAppsWindow::onClose()
{
    logInfo("KAppsWindow::onClose", "App window close btn clicked.");
    setResult(QDialog::Rejected);
    // This is a request: a subclass's closeEvent() can refuse it, and the window then stays open.
    close();
}

void KAppsWindow::onNotifyWndStateChange(Qt::WindowStates states)
{
    if (states & Qt::WindowMaximized)
        liftSizeLimit();
    // The states are added to the present ones, so this slot can set a state but not clear one.
    setWindowState(windowState() | states);
}

void KAppsWindow::onMinized()
{
    showMinimized();
}

void KAppsWindow::onMaximed()
{
    if (isMaximized()) {
        showNormal();
    } else {
        // Has to come before showMaximized(), as a maximum size would prevent maximising.
        // resizeEvent() calls restoreSizeLimit() for the way back.
        liftSizeLimit();
        showMaximized();
    }
}

bool KAppsWindow::event(QEvent *event)
{
    if (event->type() == KNcHitTestEvent::HitTest)
        return hitTest(static_cast<KNcHitTestEvent *>(event));

    switch (event->type()) {
    // State changes and polishing end here. The base class would pass a state change on to
    // changeEvent(), so that handler does not see it.
    case QEvent::WindowStateChange:
        onWindowStateChanged();
        return true;
    case QEvent::Polish:
        polish();
        return true;
    default:
        return KFrameDialog::event(event);
    }
}

void KAppsWindow::showEvent(QShowEvent *event)
{
    // The low priority lets the events already waiting go first. Qt owns a posted event and
    // deletes it after delivery.
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    update();
    KFrameDialog::showEvent(event);
}

void KAppsWindow::resizeEvent(QResizeEvent *event)
{
    placeCloseButton();
    restoreSizeLimit();
    KFrameDialog::resizeEvent(event);
}
