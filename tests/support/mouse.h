#pragma once

#include <QPoint>

#include <functional>

class QWidget;

/// Real mouse input, through the X server and the window manager. Positions are global.
namespace Mouse {

/// Waits until Qt knows where \a window is: just after the window manager has taken one, Qt may believe it at (0, 0).
bool waitUntilPlaced(const QWidget *window);
QPoint centreOf(const QWidget *widget);
void moveTo(const QPoint &pos);
void click(const QPoint &pos, int times = 1);
void click(const QWidget *widget, int times = 1);
/// Drags from \a from by \a offset, and lets go once \a done is true. False when it never is.
bool drag(const QPoint &from, const QPoint &offset, const std::function<bool()> &done);

} // namespace Mouse
