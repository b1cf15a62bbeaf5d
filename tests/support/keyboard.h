#pragma once

class QString;
class QWidget;

/// Real key presses, through the X server to the window that has the application's focus.
namespace Keyboard {

/// Presses and releases each key of \a keys in turn, in xdotool's names ("Tab", "shift+Tab", "Return", "space"),
/// and returns once the application has received them all. They are addressed to the window that the application
/// holds focused, so that a window manager that is slow to hand the focus over cannot send them elsewhere.
void press(const QString &keys);
/// Whether \a control is drawn with the kit's focus ring along its top edge, in the colours of the current skin.
bool showsFocusRing(QWidget *control);

} // namespace Keyboard
