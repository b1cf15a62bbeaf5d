#include "window/roundicon.h"

#include <QGuiApplication>
#include <QPainter>

QPixmap cropToEllipse(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return {};

    QPixmap source = pixmap;
    source.setDevicePixelRatio(1);
    QPixmap cropped(source.size());
    cropped.fill(Qt::transparent);
    QPainter painter(&cropped);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(source);
    painter.drawEllipse(cropped.rect());
    painter.end();
    cropped.setDevicePixelRatio(pixmap.devicePixelRatio());
    return cropped;
}

QIcon makeRoundIcon(const QIcon &icon, const QSize &size)
{
    constexpr int Oversampling = 4;
    const QPixmap large = cropToEllipse(icon.pixmap(size * Oversampling));
    if (large.isNull())
        return {};

    const qreal ratio = qGuiApp->devicePixelRatio();
    QPixmap scaled = large.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return QIcon(scaled);
}
