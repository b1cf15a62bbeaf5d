/*
 * Finds the KFrameWindow around a client widget, or null inside any other window.
 */
#include "tuzlite/ui/kframeclientwidget.h"

#include "tuzlite/ui/kframewindow.h"

KFrameClientWidget::KFrameClientWidget(QWidget *parent)
    : KFrameWidget(parent)
{
}

KFrameWindow *KFrameClientWidget::mainWindow() const
{
    return qobject_cast<KFrameWindow *>(window());
}
