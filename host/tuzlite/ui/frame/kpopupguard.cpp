#include "tuzlite/ui/frame/kpopupguard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

/// The window other than \a popup that is being shown at this moment, if any. Qt closes the pop-ups at the start of a
/// show: the window counts as visible then, but has neither shown its native window nor been mapped.
const QWidget *openingWindow(const QWidget *popup)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto opening = std::find_if(windows.begin(), windows.end(), [popup](const QWidget *window) {
        const QWindow *native = window->windowHandle();
        return window != popup && window->isVisible() && !window->testAttribute(Qt::WA_Mapped)
               && !(native && native->isVisible());
    });
    return opening == windows.end() ? nullptr : *opening;
}

/// Whether the window manager gives \a window the focus when it shows.
bool takesFocus(const QWidget *window)
{
    return !window->testAttribute(Qt::WA_ShowWithoutActivating)
           && !window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

/// A pop-up that has stepped aside: above the other windows, as a pop-up is, where the window manager neither moves
/// nor focuses it, and no press on it takes the focus from the window that has it.
constexpr Qt::WindowFlags AsideFlags =
    Qt::Tool | Qt::BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus | Qt::FramelessWindowHint;

} // namespace

KPopupGuard::KPopupGuard(QWidget *popup)
    : QObject(popup)
{
}

void KPopupGuard::install(QWidget *popup)
{
    if (!popup->findChild<KPopupGuard *>(QString(), Qt::FindDirectChildrenOnly))
        popup->installEventFilter(new KPopupGuard(popup));
}

QWidget *KPopupGuard::popup() const
{
    return static_cast<QWidget *>(parent());
}

bool KPopupGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == popup())
        return filterPopupEvent(event);

    // The rest comes from the application while the pop-up is aside.
    if (!m_aside)
        return false;
    if (event->type() == QEvent::MouseButtonPress && event->spontaneous() && watched->isWindowType()
        && !isInPopup(static_cast<QWindow *>(watched))) {
        // As a pop-up's would, the press closes it; unlike a pop-up's, it goes on to where it was meant.
        popup()->close();
    } else if (watched == m_owner && event->type() == QEvent::Hide) {
        popup()->close();
    } else if (event->type() == QEvent::ApplicationStateChange
               && static_cast<QApplicationStateChangeEvent *>(event)->applicationState() != Qt::ApplicationActive) {
        popup()->close();
    }
    return false;
}

bool KPopupGuard::filterPopupEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
        if (m_switching)
            return true;
        if (event->type() == QEvent::Hide && m_aside)
            stepBack();
        return false;
    case QEvent::Close: {
        // A close during a press is the user's click outside, whatever else is going on.
        if (popup()->windowType() != Qt::Popup || QGuiApplication::mouseButtons() != Qt::NoButton)
            return false;
        const QWidget *opening = openingWindow(popup());
        if (!opening)
            return false;
        // A window that takes no focus, a notice, leaves the input where it is, and so the pop-up as it is.
        if (takesFocus(opening))
            stepAside();
        event->ignore();
        return true;
    }
    default:
        return false;
    }
}

void KPopupGuard::stepAside()
{
    QWidget *widget = popup();
    const QRect geometry = widget->geometry();
    m_popupFlags = widget->windowFlags();
    m_showedWithoutActivating = widget->testAttribute(Qt::WA_ShowWithoutActivating);
    m_owner = widget->parentWidget() ? widget->parentWidget()->window() : nullptr;

    // At once, while the other window is still on its way: once mapped, it becomes the active window only if no
    // pop-up is open then.
    m_switching = true;
    widget->setWindowFlags((m_popupFlags & ~Qt::WindowType_Mask) | AsideFlags);
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    widget->setGeometry(geometry);
    widget->show();
    m_switching = false;

    m_aside = true;
    qApp->installEventFilter(this);
}

void KPopupGuard::stepBack()
{
    m_aside = false;
    qApp->removeEventFilter(this);
    m_owner = nullptr;

    QWidget *widget = popup();
    m_switching = true;
    widget->setWindowFlags(m_popupFlags);
    widget->setAttribute(Qt::WA_ShowWithoutActivating, m_showedWithoutActivating);
    m_switching = false;
}

bool KPopupGuard::isInPopup(const QWindow *window) const
{
    const QWindow *own = popup()->windowHandle();
    for (; window; window = window->parent()) {
        if (window == own)
            return true;
    }
    return false;
}
