/*
 * Draws a window's shadow in a separate, click-through tool window around it. The halo filters its
 * host's events and, from the event loop, copies the host's geometry and visibility. Without a
 * compositor the filter is not installed, so the halo never follows or appears through it.
 */
#include "tuzlite/ui/kshadowhalo.h"

#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/shadowpainting.h"

#include <QEvent>
#include <QPainter>

KShadowHalo::KShadowHalo(QWidget *host, int reach)
    : QWidget(host, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
    , m_reach(reach)
    , m_color(KDrawHelper::paletteColor("shadow", host))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (KDrawHelper::hasCompositor())
        host->installEventFilter(this);
}

bool KShadowHalo::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange: {
        // Later, because a window must be on the screen before another can be stacked with it.
        const auto follow = [this] {
            const QWidget *host = parentWidget();
            setGeometry(host->geometry() + margins());
            // Any state besides active, such as maximised, minimised or full screen, hides the
            // halo.
            setVisible(host->isVisible() && host->isWindow() && !(host->windowState() & ~Qt::WindowActive));
        };
        // The host's state is read when the call runs, so after a burst of events the last call
        // applies the final state.
        QMetaObject::invokeMethod(this, follow, Qt::QueuedConnection);
        break;
    }
    default:
        break;
    }
    return false;
}

void KShadowHalo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintShadow(&painter, rect() - (QMargins() + m_reach), m_reach, m_color);

    // The halo lies above its host.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    // Clear ignores the colour, but without a brush the shape would not be filled.
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(rect() - margins(), m_radius, m_radius);
}

QMargins KShadowHalo::margins() const
{
    // Moves the shadow down: a reach of 18 gives a drop of 6 and margins of 18, 12, 18 and 24.
    const int drop = m_reach / 3;
    return {m_reach, m_reach - drop, m_reach, m_reach + drop};
}
