#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QColor>
#include <QMargins>
#include <QObject>
#include <QRect>

class QPainter;
class QWidget;

/// A drop shadow painted in a margin of the widget that it belongs to. Lengths are pixels.
///
/// Around a window the margin exists only where there is a compositor; elsewhere it is zero and nothing is drawn.
/// The shadow's theme class may override the colour with "shadow".
class TUZLITE_EXPORT KLiteBoxShadow : public QObject
{
    Q_OBJECT

public:
    KLiteBoxShadow(QWidget *parent, int horizontalOffset, int verticalOffset, int blur, const QColor &color,
                   int spread = 0);

    int horizontalOffset() const { return m_offset.x(); }
    int verticalOffset() const { return m_offset.y(); }
    int blur() const { return m_blur; }
    QColor color() const { return m_color; }
    int spread() const { return m_spread; }

    QMargins shadowMargins() const;
    /// The widget size that holds a client area and the shadow.
    QSize caculateSize(const QSize &clientSize) const;
    /// The client area of a widget rectangle; the inverse of caculateSize().
    QRect caculateClientRect(const QRect &rect) const;

    /// Makes \a frame translucent where that works, and from now on paints the shadow before each of its paint
    /// events. Call it before the window is first shown. Layout margins are the caller's.
    void initFrame(QWidget *frame);
    /// Paints the shadow around caculateClientRect(\a rect).
    void draw(QPainter *painter, const QRect &rect) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int reach() const;

    QPoint m_offset;
    int m_blur;
    QColor m_color;
    int m_spread;
};
