#pragma once

#include "tuzlite/ui/frame/kframeaction.h"

/// The signed-in user's picture in a ring. The parent widget paints it.
class KStaticUserAvatar : public KFrameAction
{
    Q_OBJECT

public:
    explicit KStaticUserAvatar(QObject *parent);

    void draw(QPainter *painter, const KStyleOptionAction *option) override;

protected:
    void initStyleOption(KStyleOptionAction *option) const override;
};
