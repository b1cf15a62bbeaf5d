#include "support/keyboard.h"

#include "support/inputarrival.h"
#include "support/launcherprocess.h"
#include "support/pagedriver.h"
#include "support/waituntil.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/web/kwebpage.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace Keyboard {
namespace {

/// The window that the X server sends the keys to, while the window manager has it as the active window too; empty
/// while they disagree.
QString focusedWindow()
{
    const QString focused = runTool("xdotool", {"getwindowfocus"});
    return runTool("xdotool", {"getactivewindow"}) == focused ? focused : QString();
}

bool isOurs(const QString &window)
{
    const QWindowList windows = QGuiApplication::allWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [&](const QWindow *each) { return each->handle() && QString::number(each->winId()) == window; });
}

/// Whether the keys that the X server sends this application would reach \a target. On a busy machine the X focus can
/// lag behind the window that the application holds focused, or run ahead of it.
bool hasFocus(const QWidget *target)
{
    if (!target || !target->isVisible())
        return false;
    const QWidget *window = target->window();
    const QWidget *focusWidget = window->focusWidget();
    if (target != window && target != focusWidget && !target->isAncestorOf(focusWidget))
        return false;
    // An open pop-up takes every key that reaches the application, while the X server keeps the focus where it was.
    const QWidget *popup = QApplication::activePopupWidget();
    if (window->windowType() == Qt::Popup)
        return popup == window && isOurs(focusedWindow());
    const QWindow *focused = QGuiApplication::focusWindow();
    return !popup && focused && focused == window->windowHandle()
           && focusedWindow() == QString::number(focused->winId());
}

/// Sends the keys once \a focused holds. For a \a target of this application, waits until it has had them.
bool pressWhen(const std::function<bool()> &focused, const QString &keys, const QWidget *target = nullptr)
{
    if (!waitUntil(focused)) {
        qWarning("the keys %s never found their target focused", qPrintable(keys));
        return false;
    }
    // Each key of a chord such as "shift+Tab" is pressed and let go on its own.
    const int count = keys.count(' ') + keys.count('+') + 1;
    const std::optional<InputArrival> arrival =
        target ? std::make_optional<InputArrival>(QEvent::KeyPress, target) : std::nullopt;
    runTool("xdotool", QStringList{"key", "--delay", "20"} + keys.split(' '));
    if (arrival && !arrival->waitFor(count)) {
        qWarning("the keys %s did not arrive", qPrintable(keys));
        return false;
    }
    return true;
}

} // namespace

bool press(const QWidget *target, const QString &keys)
{
    const QPointer<const QWidget> alive(target);
    return target && pressWhen([&] { return hasFocus(alive); }, keys, target);
}

bool press(const PageDriver &page, const QString &keys, const QString &element)
{
    const QPointer<const QWidget> view(page.page());
    const auto focused = [&] { return hasFocus(view) && page.hasFocus(element); };
    return view && pressWhen(focused, keys, view);
}

bool press(const QString &window, const QString &keys, const std::function<bool()> &focused)
{
    return pressWhen([&] { return focusedWindow() == window && (!focused || focused()); }, keys);
}

bool showsFocusRing(QWidget *control)
{
    // The ring is two dp wide and lined with one dp inside; at a scale of 1 each line covers whole pixels.
    const QImage image = control->grab().toImage();
    const int x = image.width() / 2;
    const QString ring = KDrawHelper::surfaceThemeClass(control, "KLiteFocusRing");
    return image.pixelColor(x, 1) == KDrawHelper::getColorFromTheme(ring, KDrawHelper::Prop_Border)
           && image.pixelColor(x, 2) == KDrawHelper::getColorFromTheme(ring, "inner");
}

} // namespace Keyboard
