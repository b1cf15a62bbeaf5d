/*
 * Computes the room that a shadow needs around a client area and paints it there. shadowMargins()
 * is the base for sizes, client rectangles and drawing, so they agree. After initFrame(), the
 * event filter paints the shadow ahead of the frame's own painting.
 */
#include "tuzlite/ui/shadow/kliteboxshadow.h"

#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/shadow/shadowpainting.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

KLiteBoxShadow::KLiteBoxShadow(QWidget *parent, int horizontalOffset, int verticalOffset, int blur, const QColor &color,
                               int spread)
    : QObject(parent)
    , m_offset(horizontalOffset, verticalOffset)
    , m_blur(blur)
    , m_color(color)
    , m_spread(spread)
{
}

QMargins KLiteBoxShadow::shadowMargins() const
{
    const auto *owner = qobject_cast<QWidget *>(parent());
    if ((!owner || owner->isWindow()) && !KDrawHelper::hasCompositor())
        return {};
    // Offset moves room from one side to the other. With blur 24, no spread and offset (0, 4),
    // reach is 16 and the margins are 16, 12, 16 and 20. An offset beyond the reach gives 0, not a
    // negative margin.
    const auto margin = [this](int offset) { return qMax(0, reach() + m_spread + offset); };
    return {margin(-m_offset.x()), margin(-m_offset.y()), margin(m_offset.x()), margin(m_offset.y())};
}

QSize KLiteBoxShadow::caculateSize(const QSize &clientSize) const
{
    return clientSize.grownBy(shadowMargins());
}

QRect KLiteBoxShadow::caculateClientRect(const QRect &rect) const
{
    return rect - shadowMargins();
}

void KLiteBoxShadow::initFrame(QWidget *frame)
{
    if (frame->isWindow() && KDrawHelper::hasCompositor())
        frame->setAttribute(Qt::WA_TranslucentBackground);
    frame->installEventFilter(this);
    frame->update();
}

void KLiteBoxShadow::draw(QPainter *painter, const QRect &rect) const
{
    if (shadowMargins().isNull())
        return;
    const QColor color = KDrawHelper::getColorFromTheme(KDrawHelper::surfaceThemeClass(this), "shadow", m_color);
    paintShadow(painter, caculateClientRect(rect).translated(m_offset) + (QMargins() + m_spread), reach(), color);
}

bool KLiteBoxShadow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        auto *frame = static_cast<QWidget *>(watched);
        // This painter ends with the block, before the frame's paintEvent() opens its own on the
        // same widget.
        QPainter painter(frame);
        draw(&painter, frame->rect());
    }
    return false;
}

int KLiteBoxShadow::reach() const
{
    // Beyond two thirds of the blur radius, nothing is left to see.
    return m_blur * 2 / 3;
}
