#include "gleamkitapi.h"
#include "quadfinder.h"

#include <QPainter>
#include <QThreadPool>

#include <cstring>
#include <memory>

namespace {

enum Status { Done, Refused };

constexpr int Channels = 4;
constexpr int CornerCount = 4;
constexpr float MinConfidence = 0.75f;

struct State
{
    QThreadPool worker;
    QImage result;
};

std::unique_ptr<State> state;

/// Borrows the pixels. Null when the library is not ready or they are no picture.
QImage imageOf(const uchar *pixels, int width, int height, int channels)
{
    return state && pixels && channels == Channels ? QImage(pixels, width, height, QImage::Format_ARGB32) : QImage();
}

int findLater(const QImage &image, const std::function<void(const Quad &)> &done)
{
    if (image.isNull())
        return Refused;
    state->worker.start([image, done] { done(findQuad(image)); });
    return Done;
}

} // namespace

extern "C" {

Q_DECL_EXPORT bool KgleamInit()
{
    if (!state) {
        state = std::make_unique<State>();
        state->worker.setMaxThreadCount(1);
    }
    return true;
}

Q_DECL_EXPORT void KgleamUnInit()
{
    state.reset();
}

Q_DECL_EXPORT int AngleDetection(const uchar *pixels, int width, int height, int channels,
                                 const gleamkit::AngleCallback *callback)
{
    return findLater(imageOf(pixels, width, height, channels), [callback](const Quad &quad) {
        const int degrees = qRound(QLineF(quad.corners[0], quad.corners[1]).angle());
        (*callback)(degrees, quad.confidence > MinConfidence ? Done : Refused);
    });
}

Q_DECL_EXPORT int QuardScanner(const uchar *pixels, int width, int height, int channels,
                               const gleamkit::ScanCallback *callback)
{
    return findLater(imageOf(pixels, width, height, channels), [callback](const Quad &quad) {
        std::vector<float> values;
        for (const QPointF &corner : quad.corners)
            values.insert(values.end(), {float(corner.x()), float(corner.y())});
        values.insert(values.end(), {quad.confidence, MinConfidence});
        (*callback)(values.data(), Done);
    });
}

Q_DECL_EXPORT int QuardScannerPerspectiveTransformation(const uchar *pixels, int width, int height, int channels,
                                                        const float *values, int *outWidth, int *outHeight,
                                                        int *outChannels)
{
    const QImage image = imageOf(pixels, width, height, channels);
    if (image.isNull() || !values)
        return Refused;
    QPolygonF corners;
    for (int i = 0; i < CornerCount; ++i)
        corners.append({values[2 * i], values[2 * i + 1]});
    if (!QRectF(image.rect()).contains(corners.boundingRect()))
        return Refused;

    const auto side = [&](int from, int to) { return qRound(QLineF(corners[from], corners[to]).length()); };
    const QSize size(qMax(side(0, 1), side(3, 2)), qMax(side(0, 3), side(1, 2)));
    QTransform straighten;
    const QPolygonF target = QPolygonF(QRectF(QPointF(), size)).mid(0, CornerCount);
    QImage result(size, QImage::Format_ARGB32);
    if (result.isNull() || !QTransform::quadToQuad(corners, target, straighten))
        return Refused;

    result.fill(Qt::white);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(straighten);
    painter.drawImage(0, 0, image);
    painter.end();

    state->result = result;
    *outWidth = size.width();
    *outHeight = size.height();
    *outChannels = Channels;
    return Done;
}

Q_DECL_EXPORT int GetQuardScannerDstImageData(uchar *pixels)
{
    if (!state || !pixels || state->result.isNull())
        return Refused;
    const QImage result = std::exchange(state->result, {});
    std::memcpy(pixels, result.constBits(), size_t(result.sizeInBytes()));
    return Done;
}

} // extern "C"
