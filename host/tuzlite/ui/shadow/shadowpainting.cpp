#include "tuzlite/ui/shadow/shadowpainting.h"

#include <QImage>
#include <QPixmapCache>
#include <qdrawutil.h>

#include <cmath>
#include <vector>

namespace {

/// The four corners of a shadow, around one row and one column that can be stretched.
QPixmap shadowTile(int reach, const QColor &color)
{
    const QString key = QString::asprintf("shadow %d %x", reach, color.rgba());
    QPixmap tile;
    if (QPixmapCache::find(key, &tile))
        return tile;

    // A blurred box is the product of two blurred edges.
    const int side = 4 * reach + 1;
    std::vector<qreal> edge(side);
    for (int i = 0; i < side; ++i)
        edge[i] = 0.5 * (1 + std::erf(1.8 * (qMin(i, side - 1 - i) + 0.5 - reach) / reach));

    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = qRgba(color.red(), color.green(), color.blue(), qRound(color.alpha() * edge[x] * edge[y]));
    }
    tile = QPixmap::fromImage(image);
    QPixmapCache::insert(key, tile);
    return tile;
}

} // namespace

void paintShadow(QPainter *painter, const QRect &box, int reach, const QColor &color)
{
    reach = std::min({reach, box.width() / 2, box.height() / 2});
    if (reach <= 0)
        return;
    const QMargins outside(reach, reach, reach, reach);
    qDrawBorderPixmap(painter, box + outside, outside * 2, shadowTile(reach, color));
}
