#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

/// Calls \a action with the next modal window, from inside its event loop, and closes the window if the action leaves
/// it open. Nothing is called once the result has gone.
template <typename Action>
[[nodiscard]] std::unique_ptr<QTimer> whenShown(Action action)
{
    const QPointer<QWidget> known = QApplication::activeModalWidget();
    auto timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, [action, known, timer = timer.get()] {
        const QPointer<QWidget> window = QApplication::activeModalWidget();
        if (!window || window == known)
            return;
        timer->stop();
        action(window.data());
        if (window && window->isVisible())
            window->close();
    });
    timer->start(0);
    return timer;
}
