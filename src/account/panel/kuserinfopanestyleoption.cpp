#include "account/panel/kuserinfopanestyleoption.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QPainter>

KUserInfoPaneStyleOption::KUserInfoPaneStyleOption(int version)
    : QStyleOption(version, Type)
{
}

void KUserInfoPaneStyleOption::initFromTheme(const QString &themeClass, const QColor &defaultBorder,
                                             const QColor &defaultBackground)
{
    constexpr int DefaultRadius = 4;
    borderColor = KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Border, defaultBorder);
    backgroundColor = KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Background, defaultBackground);
    roundFlags = KDrawHelper::getHintFromTheme(themeClass, KDrawHelper::Prop_RoundFlags, KDrawHelper::AllCorners);
    radius = dp(KDrawHelper::getHintFromTheme(themeClass, KDrawHelper::Prop_BorderRadius, DefaultRadius));
}

void KUserInfoPaneStyleOption::drawFrame(QPainter *painter) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, radius > 0 && roundFlags != 0);
    painter->setPen(borderColor);
    painter->setBrush(backgroundColor);
    painter->drawPath(KDrawHelper::getBoundPath(rect, radius, roundFlags));
    painter->restore();
}
