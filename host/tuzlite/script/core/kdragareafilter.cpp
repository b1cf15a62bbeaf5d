#include "tuzlite/script/core/kdragareafilter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

KDragAreaFilter::KDragAreaFilter(QWidget *view)
    : m_view(view)
{
}

void KDragAreaFilter::addArea(const QRect &area)
{
    m_areas += area;
    // The widget that takes a web page's input is replaced with each renderer.
    qApp->installEventFilter(this);
}

void KDragAreaFilter::clear()
{
    m_areas = {};
    m_pressPosition.reset();
    qApp->removeEventFilter(this);
}

bool KDragAreaFilter::eventFilter(QObject *watched, QEvent *event)
{
    // A press that comes soon after a click arrives as a double click.
    const bool isPress = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!isPress && event->type() != QEvent::MouseMove)
        return false;
    auto *receiver = qobject_cast<QWidget *>(watched);
    if (!receiver || !m_view->isAncestorOf(receiver))
        return false;

    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (isPress || mouse->buttons() != Qt::LeftButton) {
        const bool grabs =
            mouse->button() == Qt::LeftButton && m_areas.contains(m_view->mapFromGlobal(mouse->globalPos()));
        m_pressPosition = grabs ? std::optional(mouse->globalPos()) : std::nullopt;
        return false;
    }
    if (!m_pressPosition
        || (mouse->globalPos() - *m_pressPosition).manhattanLength() < QApplication::startDragDistance())
        return false;

    m_pressPosition.reset();
    // The window manager swallows the real release. This one lies outside the page, so that it makes no click.
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(-1, -1), Qt::LeftButton, Qt::NoButton, mouse->modifiers());
    QApplication::sendEvent(receiver, &release);
    if (QWindow *window = m_view->window()->windowHandle())
        window->startSystemMove();
    return true;
}
