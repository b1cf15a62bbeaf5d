/*
 * Adds a halo to a window and answers its hit tests, so that its edges can resize it. The window
 * owns both the halo and this object.
 */
#include "tuzlite/ui/shadow/kliteoutershadow.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/frame/knchittestevent.h"
#include "tuzlite/ui/shadow/kshadowhalo.h"

KLiteOuterShadow::KLiteOuterShadow(QWidget *window)
    : QWidget(window)
{
    constexpr int Reach = 18;
    setFixedSize(0, 0);
    new KShadowHalo(window, dp(Reach));
    window->installEventFilter(this);
}

bool KLiteOuterShadow::eventFilter(QObject *, QEvent *event)
{
    const QWidget *window = parentWidget();
    if (event->type() != KNcHitTestEvent::HitTest || !m_resizeEnabled || window->isMaximized())
        return false;

    auto *hitTest = static_cast<KNcHitTestEvent *>(event);
    const KNcHitTestEvent::Result area = hitTest->areaIn(window->rect());
    // Away from the edges the event passes on, so that the window can answer it itself.
    if (area == KNcHitTestEvent::Caption)
        return false;
    hitTest->setResult(area);
    return true;
}
