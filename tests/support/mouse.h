#pragma once

#include <QPoint>

#include <functional>

class QString;
class QWidget;

/// Real mouse input, through the X server and the window manager.
///
/// Each press goes to a target, and is sent only once the target can take it: its window is on show, the X server has
/// that window under the pointer, and within it the target lies there. A target is a widget of this process, with
/// points in its own coordinates, or a window of another process, an id as xdotool gives it, with points in the
/// window's coordinates. A click in this process returns once the application has had it; one in another process, once
/// sent. Each is false, with a warning, when the target never takes the input.
namespace Mouse {

/// Waits until Qt knows where \a window is: just after the window manager has taken one, Qt may believe it at (0, 0).
bool waitUntilPlaced(const QWidget *window);

[[nodiscard]] bool click(const QWidget *target, int times = 1);
[[nodiscard]] bool click(const QWidget *target, const QPoint &at, int times = 1);
[[nodiscard]] bool click(const QString &window, const QPoint &at, int times = 1);

/// Puts the pointer on \a target, as a user does before a hover.
[[nodiscard]] bool moveTo(const QWidget *target);
[[nodiscard]] bool moveTo(const QWidget *target, const QPoint &at);

/// Presses on \a from, drags by \a offset, and lets go once \a done is true. False when it never is.
[[nodiscard]] bool drag(const QWidget *target, const QPoint &from, const QPoint &offset,
                        const std::function<bool()> &done);
[[nodiscard]] bool drag(const QString &window, const QPoint &from, const QPoint &offset,
                        const std::function<bool()> &done);

} // namespace Mouse
