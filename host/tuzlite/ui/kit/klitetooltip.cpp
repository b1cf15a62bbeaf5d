/*
 * Places and draws a bubble with an arrow inside its parent. showEvent() fixes the size and
 * position and leaves the arrow's point in m_arrowX for paintEvent(), so text, anchor and
 * direction are to be set before the widget is shown.
 */
#include "tuzlite/ui/kit/klitetooltip.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QPainter>

namespace {

constexpr int ArrowSize = 5;
/// From the bubble's left edge to the arrow's point, where there is room.
constexpr int ArrowInset = 16;

} // namespace

KLiteToolTip::KLiteToolTip(QWidget *parent)
    : QWidget(parent)
{
    setContentsMargins(dp(12, 6, 12, 6));
    hide();
}

void KLiteToolTip::setDefaultText(const QString &text)
{
    m_text = text;
    update();
}

QSize KLiteToolTip::sizeHint() const
{
    const QSize text = QFontMetrics(textFont()).size(0, m_text);
    // The arrow's height is added for either direction, and paintEvent() takes it off again on the
    // arrow's side.
    return text.grownBy(contentsMargins()) + dp(0, ArrowSize);
}

void KLiteToolTip::showEvent(QShowEvent *)
{
    // A size that the caller fixed is also the minimum size, so it survives where it is larger
    // than the text needs.
    setFixedSize(sizeHint().expandedTo(minimumSize()));
    raise();
    if (!m_anchor)
        return;

    const QRect anchor(m_anchor->mapTo(parentWidget(), QPoint()), m_anchor->size());
    // With a parent of 300 px and a bubble of 120 px at scale 1, an anchor centred at 100 gives x
    // = 84 and an arrow at 17. One centred at 290 is held at x = 180, and the arrow moves to 111.
    // The outer qMax starts a bubble that is wider than its parent at 0.
    const int x = qMax(0, qMin(anchor.center().x() - dp(ArrowInset), parentWidget()->width() - width()));
    move(x, m_direction == Above ? anchor.top() - height() - dp(2) : anchor.bottom() + dp(2));
    m_arrowX = anchor.center().x() + 1 - x;
}

void KLiteToolTip::paintEvent(QPaintEvent *)
{
    const QString themeClass =
        KDrawHelper::knownThemeClass(this, KDrawHelper::findObjectThemeClassName(this), "KLiteToolTip");
    const int arrow = dp(ArrowSize);
    const bool above = m_direction == Above;
    const QRect bubble = rect() - QMargins(0, above ? 0 : arrow, 0, above ? arrow : 0);
    // The arrow begins on the bubble's edge row and not beside it, so its fill covers the border
    // where the two join.
    const int base = above ? bubble.bottom() : bubble.top() + 1;

    QPainter painter(this);
    KDrawHelper::drawPanel(&painter, bubble, themeClass);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Background, Qt::transparent));
    painter.drawPolygon(
        QPolygon({{m_arrowX - arrow - 1, base}, {m_arrowX, above ? height() : 0}, {m_arrowX + arrow + 1, base}}));
    KDrawHelper::drawText(&painter, bubble, Qt::AlignCenter, m_text, textFont(), themeClass);
}

void KLiteToolTip::mousePressEvent(QMouseEvent *)
{
    close();
}

QFont KLiteToolTip::textFont() const
{
    return KDrawHelper::getFontFromThemeWithDpi("KLiteToolTip", KDrawHelper::Prop_Text, font());
}
