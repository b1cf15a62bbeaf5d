#include "account/tmx/kuserpaneseparator_tmx.h"

#include "tuzlite/ui/kdrawhelper.h"

#include <QPainter>

void KUserPaneSeparator_tmx::draw(QPainter *painter, const KStyleOptionAction *option)
{
    if (!isVisible())
        return;
    const QString themeClass = KDrawHelper::getObjectThemeClassName(this);
    painter->save();
    painter->setPen(KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Separator, Qt::black));
    painter->drawLine(option->rect.topLeft(), option->rect.topRight());
    painter->restore();
}
