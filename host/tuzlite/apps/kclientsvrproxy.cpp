/*
 * Answers for a process without a main window: docking is refused, while a drag still moves the
 * widget's window unless maximized.
 */
#include "tuzlite/apps/kclientsvrproxy.h"

#include <QWidget>

bool KClientSvrProxy::dockPage(QWidget *, DockArea)
{
    return false;
}

void KClientSvrProxy::moveOwnerWindow(QWidget *widget, const QPoint &delta)
{
    if (widget && !widget->window()->isMaximized())
        widget->window()->move(widget->window()->pos() + delta);
}

const char *KClientSvrProxy::subOwnedWindowFlagPropName()
{
    return "subOwnedWindow";
}
