#include "support/mouse.h"

#include "support/inputarrival.h"
#include "support/launcherprocess.h"
#include "support/waituntil.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace Mouse {
namespace {

void movePointer(const QPoint &global)
{
    runTool("xdotool", {"mousemove", QString::number(global.x()), QString::number(global.y())});
}

/// Whether the window under the pointer is \a window or holds it, as the window manager's frame does.
bool isUnderPointer(const QString &window)
{
    const QString under =
        runTool("xdotool", {"getmouselocation", "--shell"}).section("WINDOW=", 1).section('\n', 0, 0).trimmed();
    if (under.isEmpty() || under == window)
        return under == window;
    // The tree names each window by its id in hexadecimal.
    const QRegularExpression listed("\\b0x" + QString::number(window.toULong(), 16) + "\\b");
    return runTool("xwininfo", {"-tree", "-id", under}).contains(listed);
}

/// Puts the pointer on \a at of \a window, there where the X server has the window, and tells whether the X server then
/// has the window under the pointer. \a global is where the pointer went.
bool pointInto(const QString &window, const QPoint &at, QPoint &global)
{
    const QRect placed = windowGeometry(window);
    if (!placed.isValid())
        return false;
    global = placed.topLeft() + at;
    movePointer(global);
    return isUnderPointer(window);
}

/// Waits until \a target can take the pointer at \a at, and gives the global point, where the pointer then is. The X
/// server must have the target's window under the pointer, and Qt the target there in that window. The point comes
/// from the X server: Qt may believe a window that the window manager has placed at (0, 0) for a while.
std::optional<QPoint> pointAt(const QWidget *target, const QPoint &at)
{
    const QPointer<const QWidget> alive(target);
    QPoint global;
    QString there;
    const auto pointed = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QWidget *window = alive ? alive->window() : nullptr;
        if (!window || !alive->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed()) {
            there = "no window on show";
            return false;
        }
        // A move or a resize that Qt has asked for and the X server has yet to make would take the target away from
        // under the click. Qt may believe a window at (0, 0) for a while after the window manager placed it: no move.
        const QString id = QString::number(window->winId());
        const QRect placed = windowGeometry(id);
        const QPoint believed = window->mapToGlobal({});
        if (placed.size() != window->size() || (believed != placed.topLeft() && !believed.isNull())) {
            there = "a window on its way to another place";
            return false;
        }
        const QPoint inWindow = alive->mapTo(window, at);
        if (!pointInto(id, inWindow, global)) {
            there = "another window";
            return false;
        }
        const QWidget *under = nullptr;
        if (window->rect().contains(inWindow)) {
            under = window->childAt(inWindow);
            under = under ? under : window;
        }
        there = under ? under->metaObject()->className() : "nothing";
        // A target that lets the mouse through hands its presses to the widget below, which holds it.
        const bool transparent = alive->testAttribute(Qt::WA_TransparentForMouseEvents);
        return under && (under == alive || alive->isAncestorOf(under) || (transparent && under->isAncestorOf(alive)));
    };
    if (!waitUntil(pointed)) {
        qWarning("%s never took the pointer at %d, %d: %s lay there",
                 alive ? alive->metaObject()->className() : "a target that has gone", at.x(), at.y(),
                 qPrintable(there));
        return std::nullopt;
    }
    return global;
}

std::optional<QPoint> pointAt(const QString &window, const QPoint &at)
{
    QPoint global;
    if (!waitUntil([&] { return pointInto(window, at, global); })) {
        qWarning("the window %s never lay under the pointer at %d, %d", qPrintable(window), at.x(), at.y());
        return std::nullopt;
    }
    return global;
}

/// Clicks where the pointer is. For a \a target of this application, waits until it has had the clicks.
bool clickHere(int times, const QWidget *target = nullptr)
{
    const std::optional<InputArrival> arrival =
        target ? std::make_optional<InputArrival>(QEvent::MouseButtonPress, target) : std::nullopt;
    runTool("xdotool", {"click", "--repeat", QString::number(times), "--delay", "10", "1"});
    if (arrival && !arrival->waitFor(times)) {
        qWarning("the click did not arrive");
        return false;
    }
    return true;
}

/// Drags from where the pointer is. What the release does is for \a done to tell: once the window manager has taken
/// a drag over, the application hears of no release.
bool dragFrom(const QPoint &from, const QPoint &offset, const std::function<bool()> &done)
{
    runTool("xdotool", {"mousedown", "1"});
    movePointer(from + offset / 10);
    // The window manager takes the drag over at some point, and follows only the motion that comes after it.
    const bool reached = waitUntil([&] {
        movePointer(from + offset + QPoint(1, 1));
        movePointer(from + offset);
        return done();
    });
    runTool("xdotool", {"mouseup", "1"});
    return reached;
}

} // namespace

bool waitUntilPlaced(const QWidget *window)
{
    return waitUntil(
        [window] { return windowGeometry(QString::number(window->winId())).topLeft() == window->mapToGlobal({}); });
}

bool click(const QWidget *target, int times)
{
    return target && click(target, target->rect().center(), times);
}

bool click(const QWidget *target, const QPoint &at, int times)
{
    return pointAt(target, at) && clickHere(times, target);
}

bool click(const QString &window, const QPoint &at, int times)
{
    return pointAt(window, at) && clickHere(times);
}

bool moveTo(const QWidget *target)
{
    return target && moveTo(target, target->rect().center());
}

bool moveTo(const QWidget *target, const QPoint &at)
{
    return pointAt(target, at).has_value();
}

bool drag(const QWidget *target, const QPoint &from, const QPoint &offset, const std::function<bool()> &done)
{
    const std::optional<QPoint> start = pointAt(target, from);
    return start && dragFrom(*start, offset, done);
}

bool drag(const QString &window, const QPoint &from, const QPoint &offset, const std::function<bool()> &done)
{
    const std::optional<QPoint> start = pointAt(window, from);
    return start && dragFrom(*start, offset, done);
}

} // namespace Mouse
