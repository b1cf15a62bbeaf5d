/*
 * Lets even a pop-up, which is a window, inherit its parent's font and palette.
 */
#include "tuzlite/ui/frame/kframewidget.h"

#include "tuzlite/ui/frame/kpopupguard.h"

KFrameWidget::KFrameWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setAttribute(Qt::WA_WindowPropagation);
    if (windowType() == Qt::Popup)
        KPopupGuard::install(this);
}
