/*
 * Paints the window's title and a close button that is no widget, so the bar does the button's hit
 * testing, hover and pressed states itself. closeAction() creates the button on first use and
 * places it again on each call, so handlers go through it before they touch m_closeAction. Presses
 * off the button are declined and travel up to the window, where KNcHitTestFilter asks this bar,
 * hears Caption and turns a drag into a move.
 */
#include "tuzlite/ui/frame/kframetitlebar.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/frame/kframeaction.h"
#include "tuzlite/ui/frame/kframewindow.h"
#include "tuzlite/ui/frame/knchittestevent.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int RowHeight = 36;
constexpr int ButtonSize = 24;
constexpr int IconSize = 16;

} // namespace

KFrameTitleBar::KFrameTitleBar(KFrameWindow *window)
    : QWidget(window)
    , m_window(window)
{
    // Hover needs the moves that arrive with no button held.
    setMouseTracking(true);
    // With the width ignored, a long title cannot widen the window; it is elided instead.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setContentsMargins(dp(24, 12, 20, 8));
    connect(window, &QWidget::windowTitleChanged, this, qOverload<>(&QWidget::update));
}

QString KFrameTitleBar::getThemeClass() const
{
    return KDrawHelper::findObjectThemeClassName(this);
}

void KFrameTitleBar::setThemeClass(const QString &themeClass)
{
    KDrawHelper::setObjectThemeClassName(this, themeClass);
}

KFrameAction *KFrameTitleBar::closeAction()
{
    // Not made in the constructor, where the virtual createAction() could not reach an override.
    if (!m_closeAction) {
        m_closeAction = createAction(CloseAction);
        connect(m_closeAction, &QAction::triggered, m_window, &KFrameWindow::onClose);
    }
    const Qt::Alignment place = Qt::AlignRight | Qt::AlignVCenter;
    m_closeAction->setRect(QStyle::alignedRect(Qt::LeftToRight, place, m_closeAction->size(), contentsRect()));
    return m_closeAction;
}

QSize KFrameTitleBar::sizeHint() const
{
    return QSize(0, dp(RowHeight)).grownBy(contentsMargins());
}

KFrameAction *KFrameTitleBar::createAction(int)
{
    auto *action = new KFrameAction(KDrawHelper::loadIcon("dialogbox_close", this), {}, this);
    action->setIconSize(dp(IconSize, IconSize));
    action->setSize(dp(ButtonSize, ButtonSize));
    return action;
}

bool KFrameTitleBar::event(QEvent *event)
{
    if (event->type() == KNcHitTestEvent::HitTest) {
        static_cast<KNcHitTestEvent *>(event)->setResult(KNcHitTestEvent::Caption);
        return true;
    }
    // Once the pointer has left, no move arrives to clear the highlight.
    if (event->type() == QEvent::Leave)
        closeAction()->setState(QStyle::State_MouseOver, false);
    return QWidget::event(event);
}

void KFrameTitleBar::paintEvent(QPaintEvent *)
{
    const QString themeClass = KDrawHelper::knownThemeClass(this, getThemeClass(), "KFrameTitleBar");
    QPainter painter(this);
    closeAction()->paint(&painter);

    QRect titleRect = contentsRect();
    // Unscaled, a bar 400 wide has contents from 24 to 379, the button starts at 356 and the title
    // ends at 348.
    titleRect.setRight(m_closeAction->rect().left() - dp(8));
    KDrawHelper::drawText(&painter, titleRect, Qt::AlignVCenter | Qt::TextSingleLine, m_window->windowTitle(),
                          KDrawHelper::getFontFromThemeWithDpi(themeClass, KDrawHelper::Prop_Text, font()), themeClass,
                          nullptr, Qt::ElideRight);
}

void KFrameTitleBar::mouseMoveEvent(QMouseEvent *event)
{
    const bool hovered = hitsCloseAction(event->pos());
    m_closeAction->setState(QStyle::State_MouseOver, hovered);
    setCursor(hovered ? m_closeAction->cursor() : QCursor());
    event->ignore();
}

void KFrameTitleBar::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(event->button() == Qt::LeftButton && hitsCloseAction(event->pos()));
    closeAction()->setState(QStyle::State_Sunken, event->isAccepted());
}

void KFrameTitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    // Read before it is cleared: the button triggers only if the press began on it and the release
    // is on it too, so sliding off cancels.
    const bool wasPressed = closeAction()->state() & QStyle::State_Sunken;
    m_closeAction->setState(QStyle::State_Sunken, false);
    if (wasPressed && hitsCloseAction(event->pos()))
        m_closeAction->trigger();
}

bool KFrameTitleBar::hitsCloseAction(const QPoint &pos)
{
    // A margin of 4 on each side makes the button of 24 a target of 32.
    return (closeAction()->rect() + dp(4, 4, 4, 4)).contains(pos);
}
