#pragma once

#include <QDialog>

/// Covers a screen with a dimmed picture of it, on which the user drags out a rectangle. Escape or the right button
/// rejects it.
class KGrabOverlay : public QDialog
{
    Q_OBJECT

public:
    explicit KGrabOverlay(QScreen *screen);

    QPixmap selection() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void paintHint(QPainter &painter) const;

    const QPixmap m_picture;
    QPoint m_anchor;
    QRect m_selected;
};
