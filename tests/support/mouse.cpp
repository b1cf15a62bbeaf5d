#include "support/mouse.h"

#include "support/launcherprocess.h"
#include "support/patience.h"

#include <QTest>
#include <QWidget>

namespace Mouse {

bool waitUntilPlaced(const QWidget *window)
{
    return QTest::qWaitFor(
        [window] { return windowGeometry(QString::number(window->winId())).topLeft() == window->mapToGlobal({}); },
        Patience);
}

QPoint centreOf(const QWidget *widget)
{
    if (!waitUntilPlaced(widget->window()))
        qWarning("Qt and the X server disagree on where the window is");
    return widget->mapToGlobal(widget->rect().center());
}

void moveTo(const QPoint &pos)
{
    runTool("xdotool", {"mousemove", QString::number(pos.x()), QString::number(pos.y())});
}

void click(const QPoint &pos, int times)
{
    moveTo(pos);
    runTool("xdotool", {"click", "--repeat", QString::number(times), "--delay", "10", "1"});
}

void click(const QWidget *widget, int times)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    click(centreOf(widget), times);
}

bool drag(const QPoint &from, const QPoint &offset, const std::function<bool()> &done)
{
    moveTo(from);
    runTool("xdotool", {"mousedown", "1"});
    moveTo(from + offset / 10);
    // The window manager takes the drag over at some point, and follows only the motion that comes after it.
    const bool reached = QTest::qWaitFor(
        [&] {
            moveTo(from + offset + QPoint(1, 1));
            moveTo(from + offset);
            return done();
        },
        Patience);
    runTool("xdotool", {"mouseup", "1"});
    return reached;
}

} // namespace Mouse
