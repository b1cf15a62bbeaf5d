#pragma once

#include "support/waituntil.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

/// Watches real input on its way to a widget of this application: it counts the presses and releases of keys or of
/// mouse buttons that reach the application's windows from the X server while it lives. Each is counted at its
/// window, before any widget or pop-up takes it.
class InputArrival : public QObject
{
public:
    /// \a press is QEvent::KeyPress or QEvent::MouseButtonPress.
    InputArrival(QEvent::Type press, const QWidget *target)
        : m_press(press)
        , m_release(press == QEvent::KeyPress ? QEvent::KeyRelease : QEvent::MouseButtonRelease)
        , m_window(target->window())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

    /// Waits until \a count presses have arrived, and as many releases. A press that closes the target's window may
    /// send its release to whichever window has the focus or the pointer next, another program's even: then the
    /// presses are enough.
    [[nodiscard]] bool waitFor(int count) const
    {
        return waitUntil(
            [&] { return m_presses >= count && (m_releases >= count || !m_window || !m_window->isVisible()); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->spontaneous() && watched->isWindowType()) {
            m_presses += event->type() == m_press;
            m_releases += event->type() == m_release;
        }
        return false;
    }

private:
    QEvent::Type m_press;
    QEvent::Type m_release;
    QPointer<const QWidget> m_window;
    int m_presses = 0;
    int m_releases = 0;
};
