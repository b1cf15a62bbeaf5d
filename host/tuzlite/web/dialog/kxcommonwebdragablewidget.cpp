/*
 * Lays an invisible strip over the top of the page and hands a left press on it to the window
 * system, which then moves the window.
 */
#include "tuzlite/web/dialog/kxcommonwebdragablewidget.h"

#include "tuzlite/ui/dp.h"

#include <QMouseEvent>
#include <QWindow>

namespace tuzlite {

KxCommonWebDragableWidget::KxCommonWebDragableWidget(QWidget *parent, Qt::WindowFlags flags, int dragHeight)
    : KxCommonWebWidget(parent, flags)
    , m_dragStrip(new QWidget(this))
{
    m_dragStrip->setFixedHeight(dp(dragHeight));
    m_dragStrip->installEventFilter(this);
}

KxCommonWebDragableWidget::~KxCommonWebDragableWidget() = default;

void KxCommonWebDragableWidget::resizeEvent(QResizeEvent *event)
{
    KxCommonWebWidget::resizeEvent(event);
    // Follows the width alone; the height stays as the constructor fixed it.
    m_dragStrip->resize(width(), m_dragStrip->height());
}

bool KxCommonWebDragableWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_dragStrip && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Only a window on screen gets a press, so its handle exists. False, when the system
        // cannot move it, lets the press go on.
        return window()->windowHandle()->startSystemMove();
    }
    return KxCommonWebWidget::eventFilter(watched, event);
}

} // namespace tuzlite
