#pragma once

#include <functional>

class PageDriver;
class QString;
class QWidget;

/// Real key presses, through the X server.
///
/// Each press goes to a target, and is sent only once the target has the keyboard focus: the X server and the window
/// manager have given it to the target's window, and within the window to the target. \a keys are pressed and
/// released in turn, in xdotool's names ("Tab", "shift+Tab", "Return", "space"). A press in this process returns once
/// the application has had every release; one in another process, once sent. Each is false, with a warning and
/// nothing sent, when the target never has the focus.
namespace Keyboard {

/// Into \a target, once the application has focused it or a widget inside it, in a window that both it and the X
/// server have focused (or in the pop-up that holds the keyboard).
[[nodiscard]] bool press(const QWidget *target, const QString &keys);
/// Into \a page, once its widget has the focus as above and its document has it too; when \a element (a CSS selector)
/// is given, once that is the document's active element.
[[nodiscard]] bool press(const PageDriver &page, const QString &keys, const QString &element = {});
/// Into \a window of another process, an id as xdotool gives it, once the X server and the window manager have
/// focused it and \a focused holds: what the window's content tells of its own focus, such as a page's report.
[[nodiscard]] bool press(const QString &window, const QString &keys, const std::function<bool()> &focused = {});

/// Whether \a control is drawn with the kit's focus ring along its top edge, in the colours of the current skin.
bool showsFocusRing(QWidget *control);

} // namespace Keyboard
