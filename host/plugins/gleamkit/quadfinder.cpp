#include "quadfinder.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int WorkingSize = 400;
constexpr int MinContrast = 40;
constexpr qreal MinShareOfImage = 0.05;

using Shape = std::vector<QPoint>;

/// The median grey of the picture's rim.
int backgroundOf(const QImage &grey)
{
    std::vector<uchar> rim;
    for (int x = 0; x < grey.width(); ++x)
        rim.insert(rim.end(), {grey.scanLine(0)[x], grey.scanLine(grey.height() - 1)[x]});
    for (int y = 0; y < grey.height(); ++y)
        rim.insert(rim.end(), {grey.scanLine(y)[0], grey.scanLine(y)[grey.width() - 1]});
    const auto middle = rim.begin() + rim.size() / 2;
    std::nth_element(rim.begin(), middle, rim.end());
    return *middle;
}

/// The largest connected area that stands out from the background.
Shape largestShape(QImage grey)
{
    const int background = backgroundOf(grey);
    Shape largest;
    Shape shape;
    // A pixel that has been taken is painted over, so that it is met only once.
    const auto take = [&](const QPoint &point) {
        if (!grey.valid(point) || qAbs(grey.scanLine(point.y())[point.x()] - background) < MinContrast)
            return;
        grey.scanLine(point.y())[point.x()] = uchar(background);
        shape.push_back(point);
    };
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            shape.clear();
            take({x, y});
            for (size_t i = 0; i < shape.size(); ++i) {
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                    take(shape[i] + step);
            }
            if (shape.size() > largest.size())
                largest.swap(shape);
        }
    }
    return largest;
}

qreal areaOf(const QPolygonF &polygon)
{
    qreal twice = 0;
    for (int i = 0; i < polygon.size(); ++i) {
        const QPointF next = polygon[(i + 1) % polygon.size()];
        twice += polygon[i].x() * next.y() - next.x() * polygon[i].y();
    }
    return qAbs(twice) / 2;
}

} // namespace

Quad findQuad(const QImage &image)
{
    const QSize size = image.size().scaled(WorkingSize, WorkingSize, Qt::KeepAspectRatio).expandedTo({1, 1});
    const Shape shape = largestShape(image.scaled(size).convertToFormat(QImage::Format_Grayscale8));
    if (shape.size() < MinShareOfImage * size.width() * size.height())
        return {QPolygonF(4)};

    Quad quad;
    for (const QPoint direction : {QPoint(-1, -1), QPoint(1, -1), QPoint(1, 1), QPoint(-1, 1)}) {
        const QPoint farthest = *std::max_element(shape.begin(), shape.end(), [&](const QPoint &a, const QPoint &b) {
            return QPoint::dotProduct(a, direction) < QPoint::dotProduct(b, direction);
        });
        quad.corners.append(farthest + QPointF(0.5, 0.5));
    }
    const qreal outline = areaOf(quad.corners);
    const qreal filled = qreal(shape.size());
    quad.confidence = float(qMin(outline, filled) / qMax(outline, filled));
    for (QPointF &corner : quad.corners)
        corner = {corner.x() * image.width() / size.width(), corner.y() * image.height() / size.height()};
    return quad;
}
