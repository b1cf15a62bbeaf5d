#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QWidget>

class KShadowHalo;

/// Gives a frameless window rounded corners, a hairline border and a shadow outside it. A child of that window.
class TUZLITE_EXPORT KLiteShadowBorder : public QWidget
{
    Q_OBJECT

public:
    /// \a thickness is the shadow's reach in pixels.
    explicit KLiteShadowBorder(QWidget *host, int thickness = 10);

    int borderThickness() const { return m_thickness; }
    void setRadius(int radius);
    /// An invalid colour stands for the palette's "border".
    void setActiveBorderColor(const QColor &color);
    /// The colour that the shadow fades out from.
    void setShadowStarterColor(const QColor &color);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void followHost();

    int m_thickness;
    int m_radius = 0;
    QColor m_borderColor;
    KShadowHalo *m_halo;
};
