/*
 * Draws an icon, or a turning arc when there is none, with a caption and moving dots below. One
 * timer, running from show to hide, drives both motions through m_angle and m_dot. paintEvent
 * places each part from the one above it, so a change to the icon's place moves the caption and
 * the dots too.
 */
#include "window/pages/kwebloadingpage.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "window/pages/pagepainting.h"

#include <QPainter>

namespace {

constexpr int TickMs = 27;
constexpr int DegreesPerTick = 10;
constexpr int DegreesPerDot = 90;
/// The share of the spare height that lies above the icon.
constexpr qreal TopShare = 0.45;

} // namespace

KWebLoadingPage::KWebLoadingPage(QWidget *parent, const QIcon &icon, const QString &text)
    : QWidget(parent)
    , m_icon(icon)
    , m_text(text)
{
    m_timer.setInterval(TickMs);
    connect(&m_timer, &QTimer::timeout, this, &KWebLoadingPage::onTimeOut);
}

void KWebLoadingPage::showEvent(QShowEvent *)
{
    m_timer.start();
}

void KWebLoadingPage::hideEvent(QHideEvent *)
{
    m_timer.stop();
}

void KWebLoadingPage::onTimeOut()
{
    m_angle = (m_angle + DegreesPerTick) % 360;
    // Holds every 9 ticks of 27 ms, about 243 ms a dot. The step should divide 90: one of 7 would
    // meet a multiple of 90 only every 90 ticks.
    const bool nextDot = m_angle % DegreesPerDot == 0;
    if (nextDot)
        m_dot = (m_dot + 1) % PagePainting::DotCount;
    // An icon does not turn, so with one only a new dot needs a repaint.
    if (nextDot || m_icon.isNull())
        update();
}

void KWebLoadingPage::paintEvent(QPaintEvent *)
{
    const QString theme = KDrawHelper::surfaceThemeClass(this);
    QPainter painter(this);
    PagePainting::fillBackground(painter, rect(), theme);

    const int side = dp(56);
    // Unscaled, a height of 506 leaves 506 - 56 - 50 = 400 to spare, and the icon starts at 180.
    const QRect iconRect((width() - side) / 2, int((height() - side - dp(50)) * TopShare), side, side);
    if (m_icon.isNull())
        paintSpinner(painter, iconRect);
    else
        KDrawHelper::drawIcon(&painter, iconRect, m_icon);

    const QRect caption = PagePainting::captionRect(this, iconRect);
    PagePainting::drawCaption(painter, caption, m_text.isEmpty() ? tr("loading...") : m_text, theme);

    const int dot = PagePainting::dotSize();
    PagePainting::drawDots(painter, {(width() - 5 * dot) / 2, caption.bottom() + dp(10)}, 2 * dot, m_dot, theme);
}

void KWebLoadingPage::paintSpinner(QPainter &painter, const QRect &area) const
{
    // Qt counts arc angles in sixteenths of a degree; this is three quarters of a circle.
    constexpr int ArcSixteenths = 270 * 16;

    QConicalGradient gradient(width() * 0.5, height() * 0.5, 0);
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(0x737373));
    const int penWidth = dp(4);
    const QPoint centre = area.topLeft() + QPoint(area.width() / 2, area.height() / 2);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    painter.rotate(m_angle);
    painter.translate(-centre);
    painter.setPen(QPen(gradient, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    // Half the pen's width falls outside the arc, so the inset keeps the stroke within the area.
    painter.drawArc(area.adjusted(penWidth, penWidth, -penWidth, -penWidth), 0, ArcSixteenths);
    painter.restore();
}
