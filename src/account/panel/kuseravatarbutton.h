#pragma once

#include "tuzlite/ui/kit/klitebutton.h"

#include <QImage>

/// The avatar of a user panel: its icon in a circle with a thin ring, over an optional decorative picture.
class KUserAvatarButton : public KLiteButton
{
    Q_OBJECT

public:
    explicit KUserAvatarButton(QWidget *parent);

    void setVipRing(bool on);
    /// A null image removes the picture.
    void setRingImage(const QImage &image);

protected:
    void drawBackground(QPainter *painter, const QStyleOptionButton *option, const QRect &rect) const override;
    void drawIcon(QPainter *painter, const QStyleOptionButton *option, const QRect &rect) const override;

private:
    QImage m_ringImage;
    bool m_vipRing = false;
};
