#include "infrastructure/process/findwidget.h"

#include <QGuiApplication>
#include <QWindow>

QWidget *findWidgetForHwnd(WId handle)
{
    if (QWidget *widget = QWidget::find(handle))
        return widget;
    for (const QWindow *window : QGuiApplication::allWindows()) {
        // winId() would create the native window of one that has none yet.
        if (window->handle() && window->winId() == handle && window->parent())
            return findWidgetForHwnd(window->parent()->winId());
    }
    return nullptr;
}
