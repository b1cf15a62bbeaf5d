#include "tuzlite/ui/placement.h"

#include <QEvent>
#include <QPointer>
#include <QWindow>

namespace {

constexpr char CentringObjectName[] = "OwnerCentring";

/// Owned by the dialog; ends itself when its work is done.
class OwnerCentring : public QObject
{
public:
    OwnerCentring(QWidget *dialog, QWidget *owner)
        : QObject(dialog)
        , m_dialog(dialog)
        , m_owner(owner)
        , m_ownerWindow(owner->window())
    {
        setObjectName(CentringObjectName);
        centerOn(dialog, owner);
        dialog->installEventFilter(this);
        m_ownerWindow->installEventFilter(this);
        watchPresses(m_ownerWindow);
        watchPresses(dialog);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // The widgets' own events: by now their geometry says where the windows are.
            if ((watched == m_ownerWindow || (watched == m_dialog && event->type() == QEvent::Resize)) && m_owner)
                centerOn(m_dialog, m_owner);
            break;
        case QEvent::Show:
            if (watched == m_dialog)
                watchPresses(m_dialog);
            break;
        case QEvent::Hide:
            if (watched == m_dialog)
                stop();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::NonClientAreaMouseButtonPress:
            // The user takes over, perhaps to drag one of them away.
            if (watched == m_dialogHandle || watched == m_ownerHandle)
                stop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    /// Later, because it is called from an event filter of the very objects.
    void stop()
    {
        for (QObject *watched :
             std::initializer_list<QObject *>{m_dialog, m_ownerWindow, m_ownerHandle, m_dialogHandle}) {
            if (watched)
                watched->removeEventFilter(this);
        }
        deleteLater();
    }

    /// A press reaches the window, but not necessarily its widget. A hidden widget may have no window yet.
    void watchPresses(QWidget *widget)
    {
        QWindow *handle = widget->windowHandle();
        QPointer<QWindow> &slot = widget == m_dialog ? m_dialogHandle : m_ownerHandle;
        if (!handle || handle == slot)
            return;
        slot = handle;
        handle->installEventFilter(this);
    }

    QWidget *const m_dialog;
    const QPointer<QWidget> m_owner;
    const QPointer<QWidget> m_ownerWindow;
    QPointer<QWindow> m_ownerHandle;
    QPointer<QWindow> m_dialogHandle;
};

} // namespace

void keepCentredOn(QWidget *dialog, QWidget *owner)
{
    if (!owner)
        return;
    delete dialog->findChild<QObject *>(CentringObjectName, Qt::FindDirectChildrenOnly);
    new OwnerCentring(dialog, owner);
}
