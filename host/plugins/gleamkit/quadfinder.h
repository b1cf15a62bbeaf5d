#pragma once

#include <QImage>
#include <QPolygonF>

struct Quad
{
    QPolygonF corners;    ///< clockwise from the top left
    float confidence = 0; ///< how much of the outline the shape fills, from 0 to 1
};

/// Finds a sheet that is lighter or darker than what it lies on, and is turned by less than 45 degrees.
Quad findQuad(const QImage &image);
