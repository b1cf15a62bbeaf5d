#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QProxyStyle>

/// The suite's widget style, which the skin installs, and the scaling of design lengths (dp) to the screen.
class TUZLITE_EXPORT KLiteStyle : public QProxyStyle
{
    Q_OBJECT

public:
    KLiteStyle();

    /// The primary screen's logical DPI over 96, in quarter steps and at least 1. Qt's own device pixel ratio comes
    /// on top of it.
    static qreal dpiScale();
    static qreal dpiScaled(qreal length) { return length * dpiScale(); }
    /// Truncates to whole pixels, as the functions below do.
    static int dpiScaled(int length) { return int(length * dpiScale()); }
    static QSize dpiScaledSize(int width, int height) { return {dpiScaled(width), dpiScaled(height)}; }
    static QSize dpiScaledSize(const QSize &size) { return dpiScaledSize(size.width(), size.height()); }
    static QMargins dpiScaledMargins(int left, int top, int right, int bottom);
    static QRect dpiScaledRect(int x, int y, int width, int height);

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                         const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;
};
