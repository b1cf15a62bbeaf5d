#include "tuzlite/ui/frame/knchittestfilter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

namespace {

/// How far inside the window its edges can be grabbed. A border of one pixel is too fine a target.
constexpr int Grip = 4;
/// Along an edge, this close to its end the corner is grabbed.
constexpr int CornerGrip = 12;
/// A hand that trembles less than this during a double click does not start a move.
constexpr int DragDistance = 3;

struct Border
{
    KNcHitTestEvent::Result result;
    Qt::Edges edges;
    Qt::CursorShape cursor;
};

const Border Borders[] = {
    {KNcHitTestEvent::Left, Qt::LeftEdge, Qt::SizeHorCursor},
    {KNcHitTestEvent::Right, Qt::RightEdge, Qt::SizeHorCursor},
    {KNcHitTestEvent::Top, Qt::TopEdge, Qt::SizeVerCursor},
    {KNcHitTestEvent::Bottom, Qt::BottomEdge, Qt::SizeVerCursor},
    {KNcHitTestEvent::TopLeft, Qt::TopEdge | Qt::LeftEdge, Qt::SizeFDiagCursor},
    {KNcHitTestEvent::BottomRight, Qt::BottomEdge | Qt::RightEdge, Qt::SizeFDiagCursor},
    {KNcHitTestEvent::TopRight, Qt::TopEdge | Qt::RightEdge, Qt::SizeBDiagCursor},
    {KNcHitTestEvent::BottomLeft, Qt::BottomEdge | Qt::LeftEdge, Qt::SizeBDiagCursor},
};

int snapToEnds(int value, int last, int reach)
{
    if (value < reach)
        return 0;
    return value > last - reach ? last : value;
}

KNcHitTestEvent::Result ask(QWidget *widget, const QPoint &pos)
{
    KNcHitTestEvent event(pos);
    QCoreApplication::sendEvent(widget, &event);
    return event.result();
}

} // namespace

KNcHitTestFilter::KNcHitTestFilter(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    // Only an application filter sees what goes to the window's children, and moves without mouse tracking.
    qApp->installEventFilter(this);
}

KNcHitTestFilter::~KNcHitTestFilter()
{
    showResizeCursor({});
}

bool KNcHitTestFilter::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_window && (type == QEvent::Leave || type == QEvent::Hide))
        showResizeCursor({});
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove)
        return false;

    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != m_window || !m_window->windowHandle())
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    return type == QEvent::MouseMove ? onMove(mouse) : onPress(widget, mouse);
}

bool KNcHitTestFilter::onPress(QWidget *receiver, const QMouseEvent *event)
{
    m_pressedCaption = nullptr;
    if (event->button() != Qt::LeftButton)
        return false;

    const QPoint globalPos = event->globalPos();
    if (const Qt::Edges edges = edgesAt(globalPos)) {
        m_window->windowHandle()->startSystemResize(edges);
        releaseButton(globalPos);
        return true;
    }

    // A press reaches the window itself only when every widget below has declined it.
    if (receiver != m_window)
        return false;
    QWidget *target = m_window->childAt(event->pos());
    if (!target)
        target = m_window;
    if (hitTest(target, globalPos) == KNcHitTestEvent::Caption) {
        m_pressedCaption = target;
        m_pressPos = globalPos;
    }
    return false;
}

bool KNcHitTestFilter::onMove(const QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        m_pressedCaption = nullptr;
        showResizeCursor(edgesAt(event->globalPos()));
        return false;
    }
    if (!m_pressedCaption || (event->globalPos() - m_pressPos).manhattanLength() < DragDistance)
        return false;

    m_pressedCaption = nullptr;
    m_window->windowHandle()->startSystemMove();
    releaseButton(event->globalPos());
    return true;
}

KNcHitTestEvent::Result KNcHitTestFilter::hitTest(QWidget *widget, const QPoint &globalPos) const
{
    if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QLabel *>(widget))
        return KNcHitTestEvent::Client;

    for (;; widget = widget->parentWidget()) {
        const KNcHitTestEvent::Result result = ask(widget, widget->mapFromGlobal(globalPos));
        if (result != KNcHitTestEvent::Client || widget == m_window)
            return result;
    }
}

Qt::Edges KNcHitTestFilter::edgesAt(const QPoint &globalPos) const
{
    if (m_window->minimumSize() == m_window->maximumSize())
        return {};

    QPoint pos = m_window->mapFromGlobal(globalPos);
    const QRect rect = m_window->rect();
    if (!rect.adjusted(Grip, Grip, -Grip, -Grip).contains(pos))
        pos = {snapToEnds(pos.x(), rect.right(), CornerGrip), snapToEnds(pos.y(), rect.bottom(), CornerGrip)};

    const KNcHitTestEvent::Result result = ask(m_window, pos);
    for (const Border &border : Borders) {
        if (border.result == result)
            return border.edges;
    }
    return {};
}

void KNcHitTestFilter::showResizeCursor(Qt::Edges edges)
{
    if (edges == m_cursorEdges)
        return;
    if (m_cursorEdges)
        QGuiApplication::restoreOverrideCursor();
    m_cursorEdges = edges;
    for (const Border &border : Borders) {
        if (border.edges == edges)
            QGuiApplication::setOverrideCursor(border.cursor);
    }
}

// The window manager keeps the release that ends its drag. Without one, Qt would go on sending every mouse event to
// the widget that was pressed.
void KNcHitTestFilter::releaseButton(const QPoint &globalPos)
{
    QWindow *handle = m_window->windowHandle();
    const QPoint pos = handle->mapFromGlobal(globalPos);
    QCoreApplication::postEvent(handle, new QMouseEvent(QEvent::MouseButtonRelease, pos, pos, globalPos, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}
