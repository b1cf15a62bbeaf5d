#pragma once

#include "tuzlite/ui/frame/kframeaction.h"

/// A line between the entries of KUserInfoPane_tmx.
class KUserPaneSeparator_tmx : public KFrameAction
{
    Q_OBJECT

public:
    using KFrameAction::KFrameAction;

    void draw(QPainter *painter, const KStyleOptionAction *option) override;
};
