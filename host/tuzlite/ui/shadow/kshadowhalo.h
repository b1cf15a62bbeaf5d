#pragma once

#include <QWidget>

/// A shadow in a window of its own, which follows its host window and lets all input through. A child of the host.
/// Without a compositor it never shows.
class KShadowHalo : public QWidget
{
public:
    KShadowHalo(QWidget *host, int reach);

    void setColor(const QColor &color) { m_color = color; }
    /// The radius of the host's corners, which the shadow must reach into.
    void setRadius(int radius) { m_radius = radius; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QMargins margins() const;

    int m_reach;
    int m_radius = 0;
    QColor m_color;
};
