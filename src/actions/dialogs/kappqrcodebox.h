#pragma once

#include "quorvane_global.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

class KLiteBoxShadow;
class KLiteButton;

/// A small frameless box with a picture, which lies inside the contents margins, and two lines of text below it.
class QUORVANE_AUTOTEST_EXPORT KAppQRCodeBox : public QWidget
{
    Q_OBJECT

public:
    KAppQRCodeBox(QWidget *parent, const QPixmap &image, const QString &text, Qt::WindowFlags flags);

    /// The size inside the shadow.
    void setBoxSize(const QSize &size) { m_boxSize = size; }
    /// On by default: a click outside hides the box. When off, the box is centred on its parent.
    void setPopupMode(bool popup) { m_popupMode = popup; }
    void setTextSpacing(int spacing) { m_textSpacing = spacing; }
    void createCloseButton();

    QSize sizeHint() const override;
    void setVisible(bool visible) override;

signals:
    void aboutToHide();
    void aboutToShow();

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    void onHideTimeout();
    void onClose();

private:
    bool actsAsPopup() const { return m_popupMode && isWindow(); }
    QRect boxRect() const;

    KLiteBoxShadow *m_shadow;
    QPixmap m_image;
    QString m_text;
    bool m_initialised = false;
    bool m_popupMode = true;
    int m_textSpacing;
    QSize m_boxSize;
    QTimer m_hideTimer;
    KLiteButton *m_closeButton = nullptr;
};
