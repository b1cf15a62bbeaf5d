#include "kgraboverlay.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

const QColor Dimming(0, 0, 0, 110);
constexpr int HintTop = 48;
constexpr int HintPadding = 10;
constexpr int HintRadius = 6;
constexpr int OutlineWidth = 2;

} // namespace

KGrabOverlay::KGrabOverlay(QScreen *screen)
    : QDialog(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_picture(screen->grabWindow(0))
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setCursor(Qt::CrossCursor);
    setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
}

QPixmap KGrabOverlay::selection() const
{
    const qreal ratio = m_picture.devicePixelRatio();
    return m_picture.copy({m_selected.topLeft() * ratio, m_selected.size() * ratio});
}

void KGrabOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    for (const QRect &outside : QRegion(rect()) - m_selected)
        painter.fillRect(outside, Dimming);
    if (m_selected.isEmpty()) {
        paintHint(painter);
        return;
    }
    painter.setPen(QPen(KDrawHelper::getColorFromTheme("KLiteButton_Text_Major", "background"), dp(OutlineWidth)));
    painter.drawRect(m_selected);
}

void KGrabOverlay::paintHint(QPainter &painter) const
{
    const QString text = tr("Drag to copy a part of the screen. Press Esc to cancel.");
    QRect box(QPoint(), fontMetrics().size(0, text).grownBy(dp(HintPadding, HintPadding, HintPadding, HintPadding)));
    box.moveTopLeft({(width() - box.width()) / 2, dp(HintTop)});
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(KDrawHelper::getColorFromTheme("KLiteToastWidget", "background", Qt::black));
    painter.drawRoundedRect(box, dp(HintRadius), dp(HintRadius));
    painter.setPen(KDrawHelper::getColorFromTheme("KLiteToastWidget", "text", Qt::white));
    painter.drawText(box, Qt::AlignCenter, text);
}

void KGrabOverlay::mousePressEvent(QMouseEvent *event)
{
    m_anchor = event->pos();
}

void KGrabOverlay::mouseMoveEvent(QMouseEvent *event)
{
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    m_selected = QRect(m_anchor, event->pos()).normalized() & rect();
    update();
}

void KGrabOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        reject();
        return;
    }
    m_selected = QRect(m_anchor, event->pos()).normalized() & rect();
    if (qMin(m_selected.width(), m_selected.height()) >= QApplication::startDragDistance()) {
        accept();
        return;
    }
    m_selected = {};
    update();
}
