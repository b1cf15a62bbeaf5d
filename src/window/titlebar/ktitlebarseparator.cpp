/*
 * Draws one upright line in a widget of fixed size, in the colour of the theme class that the
 * constructor derives from the title bar's surface.
 */
#include "window/titlebar/ktitlebarseparator.h"

#include "infrastructure/skin/cleansurface.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QPainter>

KTitlebarSeparator::KTitlebarSeparator(QWidget *titlebar, int width)
    : QWidget(titlebar)
{
    setProperty(KDrawHelper::ObjectThemeClassName, "KTitlebarSeparator" + themeClassNameForSurface(titlebar));
    setFixedSize(dp(width, 14));
}

void KTitlebarSeparator::paintEvent(QPaintEvent *)
{
    const int lineWidth = dp(1);
    const QColor color = KDrawHelper::getColorFromTheme(KDrawHelper::getObjectThemeClassName(this),
                                                        KDrawHelper::Prop_Separator, QColor(54, 66, 90, 51));
    const int x = int(width() / 2 - lineWidth * 0.5);
    QPainter painter(this);
    painter.setPen(QPen(color, lineWidth));
    painter.drawLine(x, 0, x, rect().bottom());
}
