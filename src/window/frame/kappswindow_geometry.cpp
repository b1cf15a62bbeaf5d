// Part of KAppsWindow: its size: resize edges, size limits, and scrolling when the screen is too small.

#include "window/frame/kappswindow.h"

#include "tuzlite/ui/frame/knchittestevent.h"
#include "tuzlite/ui/kit/klitescrollbar.h"
#include "tuzlite/ui/shadow/kliteoutershadow.h"
#include "window/frame/kappsclientpanel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QSize Unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

KLiteScrollBar *createScrollBar(Qt::Orientation orientation, const QString &themeClass)
{
    auto *bar = new KLiteScrollBar(orientation);
    bar->applyThemeClass(themeClass);
    return bar;
}

} // namespace

bool KAppsWindow::hitTest(KNcHitTestEvent *event) const
{
    if (!m_resizable) {
        event->setResult(KNcHitTestEvent::Caption);
        return true;
    }
    if (isMaximized())
        return false;

    event->setResult(event->areaIn(frameRect()));
    return true;
}

void KAppsWindow::setResizable(bool resizable)
{
    m_resizable = resizable;
    if (KLiteOuterShadow *outer = outerShadow())
        outer->setResizeEnabled(resizable);
    setMouseTracking(resizable);
}

void KAppsWindow::removeSizeLimit()
{
    m_savedSizeLimit = {};
    setMaximumSize(Unlimited);
}

void KAppsWindow::liftSizeLimit()
{
    if (maximumSize() == Unlimited)
        return;
    m_savedSizeLimit = maximumSize();
    setMaximumSize(Unlimited);
}

void KAppsWindow::restoreSizeLimit()
{
    // A limit set before the window manager has put the window back would shrink it where it is, in the corner.
    if (isMaximized() || size().boundedTo(m_savedSizeLimit) != size())
        return;

    // A limit that the app has set in the meantime stands.
    const QSize limit = std::exchange(m_savedSizeLimit, {});
    if (maximumSize() == Unlimited)
        setMaximumSize(limit);
}

QSize KAppsWindow::availableScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableSize() : Unlimited;
}

void KAppsWindow::wrapClientInScrollArea()
{
    if (!m_clampedWindowSize.isValid() || !m_clampedClientSize.isValid() || m_scrollArea)
        return;

    auto *area = new QScrollArea(this);
    m_scrollArea = area;
    area->setObjectName("appScrollbar");
    area->setFrameShape(QFrame::NoFrame);
    // Without the selector every widget of the app would lose its background too.
    area->setStyleSheet("#appScrollbar, #appScrollbar::corner { background-color: transparent; border: none; }");
    area->setVerticalScrollBar(createScrollBar(Qt::Vertical, "KAppsWindowScrollBar_Vertical"));
    area->setHorizontalScrollBar(createScrollBar(Qt::Horizontal, "KAppsWindowScrollBar_Horizontal"));
    area->setWidget(m_clientPanel);
    area->viewport()->setAutoFillBackground(false);
    m_clientPanel->setAutoFillBackground(false);

    m_layout->addWidget(area);
    m_clientPanel->setFixedSize(m_clampedClientSize);
    if (!isMaximized())
        setFixedSize(m_clampedWindowSize);
    placeCloseButton();
}

void KAppsWindow::nudgeScrollArea()
{
    if (!m_scrollArea)
        return;
    QMetaObject::invokeMethod(
        this, [this] { resize((size() + QSize(1, 1)).boundedTo(availableScreenSize())); }, Qt::QueuedConnection);
}
