#include "account/panel/kuserpanelseperator.h"

#include "infrastructure/skin/cleansurface.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QPainter>

KUserPanelSeperator::KUserPanelSeperator(QWidget *parent)
    : QWidget(parent)
{
    setContentsMargins(dp(20, 0, 20, 0));
    setFixedHeight(dp(1));
}

void KUserPanelSeperator::paintEvent(QPaintEvent *)
{
    const QString themeClass = "KUserInfoPanelSeparator" + themeClassNameForSurface(this);
    QPainter(this).fillRect(
        contentsRect(), KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Background, QColor("#E4E6EBFF")));
}
