#include "tuzlite/ui/frame/kpopupguard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

/// Whether a window other than \a popup is being shown at this moment. Qt closes the pop-ups at the start of a show:
/// the window counts as visible then, but has neither shown its native window nor been mapped.
bool isWindowOpening(const QWidget *popup)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [popup](const QWidget *window) {
        const QWindow *native = window->windowHandle();
        return window != popup && window->isVisible() && !window->testAttribute(Qt::WA_Mapped)
               && !(native && native->isVisible());
    });
}

} // namespace

void KPopupGuard::install(QWidget *popup)
{
    if (!popup->findChild<KPopupGuard *>(QString(), Qt::FindDirectChildrenOnly))
        popup->installEventFilter(new KPopupGuard(popup));
}

bool KPopupGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Close)
        return false;
    const auto *popup = static_cast<QWidget *>(watched);
    // A close during a press is the user's click outside, whatever else is going on.
    if (popup->windowType() != Qt::Popup || QGuiApplication::mouseButtons() != Qt::NoButton || !isWindowOpening(popup))
        return false;
    event->ignore();
    return true;
}
