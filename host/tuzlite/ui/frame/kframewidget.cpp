#include "tuzlite/ui/frame/kframewidget.h"

KFrameWidget::KFrameWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    setAttribute(Qt::WA_WindowPropagation);
}
