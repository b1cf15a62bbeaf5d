/*
 * Looks up the enclosing KFrameWindow afresh on each call, so reparenting needs no update.
 */
#include "tuzlite/ui/frame/kframeclientwidget.h"

#include "tuzlite/ui/frame/kframewindow.h"

KFrameClientWidget::KFrameClientWidget(QWidget *parent)
    : KFrameWidget(parent)
{
}

KFrameWindow *KFrameClientWidget::mainWindow() const
{
    return qobject_cast<KFrameWindow *>(window());
}
