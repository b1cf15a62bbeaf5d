/*
 * Lays a border over the whole host, clips the host to rounded corners and leaves the shadow to a
 * halo. The host's Show and Resize events lead to followHost(), which renews the border's geometry
 * and the mask. Border, mask and halo share one radius.
 */
#include "tuzlite/ui/shadow/kliteshadowborder.h"

#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/shadow/kshadowhalo.h"

#include <QEvent>
#include <QPainter>

KLiteShadowBorder::KLiteShadowBorder(QWidget *host, int thickness)
    : QWidget(host)
    , m_thickness(thickness)
    , m_halo(new KShadowHalo(host, thickness))
{
    // The border covers the entire host, which would otherwise get no mouse events beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    host->installEventFilter(this);
}

void KLiteShadowBorder::setRadius(int radius)
{
    m_radius = radius;
    m_halo->setRadius(radius);
}

void KLiteShadowBorder::setActiveBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void KLiteShadowBorder::setShadowStarterColor(const QColor &color)
{
    constexpr qreal Strength = 0.2;
    QColor shadow = color;
    // Scales the colour's own alpha: 1.0 becomes 0.2, and 0.5 becomes 0.1.
    shadow.setAlphaF(color.alphaF() * Strength);
    m_halo->setColor(shadow);
}

bool KLiteShadowBorder::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
        followHost();
    return false;
}

void KLiteShadowBorder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(KDrawHelper::getBoundPath(rect(), m_radius),
                       m_borderColor.isValid() ? m_borderColor : KDrawHelper::paletteColor("border", this));
}

void KLiteShadowBorder::followHost()
{
    QWidget *host = parentWidget();
    setGeometry(host->rect());
    // Siblings created later would otherwise cover the border.
    raise();

    QPainterPath outline;
    outline.addRoundedRect(host->rect(), m_radius, m_radius);
    host->setMask(outline.toFillPolygon().toPolygon());
}
