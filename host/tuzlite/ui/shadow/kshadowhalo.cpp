#include "tuzlite/ui/shadow/kshadowhalo.h"

#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/shadow/shadowpainting.h"

#include <QEvent>
#include <QPainter>

// A window manager would put a frame around the halo, and that frame takes the clicks that are meant for the host.
// Without one the halo is above every window, so it shows only while its host is in front.
KShadowHalo::KShadowHalo(QWidget *host, int reach)
    : QWidget(host, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus
                        | Qt::BypassWindowManagerHint)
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
    case QEvent::ActivationChange:
    case QEvent::Resize:
    case QEvent::WindowStateChange: {
        // Later, because a window must be on the screen before another can be stacked with it.
        const auto follow = [this] {
            const QWidget *host = parentWidget();
            setGeometry(host->geometry() + margins());
            const bool inFront = host->isActiveWindow() || host->windowFlags().testFlag(Qt::Popup)
                                 || host->windowFlags().testFlag(Qt::BypassWindowManagerHint);
            setVisible(host->isVisible() && host->isWindow() && inFront && !(host->windowState() & ~Qt::WindowActive));
        };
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
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(rect() - margins(), m_radius, m_radius);
}

QMargins KShadowHalo::margins() const
{
    const int drop = m_reach / 3;
    return {m_reach, m_reach - drop, m_reach, m_reach + drop};
}
