#include "infrastructure/process/kapplicationclientproxy.h"

#include <QCursor>
#include <QWidget>

void KApplicationClientProxy::moveOwnerWindow(QWidget *widget, const QPoint &delta)
{
    QWidget *window = widget;
    while (window && (!window->isWindow() || window->property(subOwnedWindowFlagPropName()).toBool()))
        window = window->parentWidget();
    if (!window)
        return;
    if (!window->isMaximized()) {
        window->move(window->pos() + delta);
        return;
    }

    // Read first: the window manager restores the window only some time after it is asked to.
    const int maximizedWidth = window->width();
    const int restoredWidth = window->normalGeometry().width();
    window->setWindowState(window->windowState() & ~Qt::WindowMaximized);

    const int mouseX = QCursor::pos().x();
    const int half = restoredWidth / 2;
    if (mouseX < half)
        window->move(0, 0);
    else if (maximizedWidth - mouseX < half)
        window->move(maximizedWidth - restoredWidth, 0);
    else
        window->move(mouseX - half, 0);
}
