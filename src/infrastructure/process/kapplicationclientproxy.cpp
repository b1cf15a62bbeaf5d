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

    const int maximizedWidth = window->width();
    const QSize restored = window->normalGeometry().size();
    const int mouseX = QCursor::pos().x();
    const int half = restored.width() / 2;
    int left = mouseX - half;
    if (mouseX < half)
        left = 0;
    else if (maximizedWidth - mouseX < half)
        left = maximizedWidth - restored.width();

    // With the size: the window manager has not restored the window yet, and a move alone would keep it large.
    window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    window->setGeometry({QPoint(left, 0), restored});
}
