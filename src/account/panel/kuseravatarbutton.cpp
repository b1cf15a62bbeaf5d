#include "account/panel/kuseravatarbutton.h"

#include "account/accountwidgets.h"
#include "tuzlite/ui/dp.h"

#include <QPainter>

KUserAvatarButton::KUserAvatarButton(QWidget *parent)
    : KLiteButton(parent)
{
    applySurfaceThemeClass(this, "KUserAvatarButton");
    setCursor(Qt::PointingHandCursor);
    setProperty(ReportNameProperty, "avatar");
    setContentsMargins(dp(0, 4, 0, 4));
    adjustSize();
}

void KUserAvatarButton::setVipRing(bool on)
{
    m_vipRing = on;
    update();
}

void KUserAvatarButton::setRingImage(const QImage &image)
{
    m_ringImage = image;
    update();
}

void KUserAvatarButton::drawBackground(QPainter *painter, const QStyleOptionButton *option, const QRect &rect) const
{
    if (!m_ringImage.isNull())
        drawAvatarFrame(painter, rect, m_ringImage);
    KLiteButton::drawBackground(painter, option, rect);
}

void KUserAvatarButton::drawIcon(QPainter *painter, const QStyleOptionButton *option, const QRect &rect) const
{
    if (!rect.isValid() || option->icon.isNull())
        return;

    const bool hasRingImage = !m_ringImage.isNull();
    const QPen ring = avatarRingPen(themeClassName(), dp(2), m_vipRing || hasRingImage);
    const QRect circle = hasRingImage ? rect : rect - (dp(2, 2, 2, 2) + 1 - ring.width());

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(ring);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(circle);
    painter->setBrush(avatarBrush(option->icon, circle, devicePixelRatioF()));
    painter->drawEllipse(circle);
    painter->restore();
}
