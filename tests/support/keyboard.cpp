#include "support/keyboard.h"

#include "support/launcherprocess.h"
#include "support/patience.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace Keyboard {
namespace {

/// Counts the key releases that reach the application's windows.
class ReleaseCounter : public QObject
{
public:
    ReleaseCounter() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease && event->spontaneous() && watched->isWindowType())
            ++count;
        return false;
    }
    int count = 0;
};

} // namespace

void press(const QString &keys)
{
    // Each key of a chord such as "shift+Tab" is let go on its own.
    const int releases = keys.count(' ') + keys.count('+') + 1;
    const ReleaseCounter counter;
    // On a busy machine the X focus can lag behind the window that the application holds focused, and keys typed
    // meanwhile would go to the window that a dialog blocks. So the keys wait until both agree.
    const auto agreed = [] {
        const QWindow *focused = QGuiApplication::focusWindow();
        return !focused || runTool("xdotool", {"getwindowfocus"}) == QString::number(focused->winId());
    };
    if (!QTest::qWaitFor(agreed, Patience))
        qWarning("the X focus is not where the application has it");
    runTool("xdotool", QStringList{"key", "--delay", "20"} + keys.split(' '));
    if (!QTest::qWaitFor([&] { return counter.count >= releases; }, Patience))
        qWarning("the keys %s did not arrive", qPrintable(keys));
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
