#pragma once

#include <QColor>
#include <QRect>

class QPainter;

/// Paints the soft shadow of \a box, which fades out over \a reach pixels on either side of its edge.
void paintShadow(QPainter *painter, const QRect &box, int reach, const QColor &color);
