/*
 * Paints the themed panel over the widget's whole rectangle, looking the theme class up again at
 * each paint.
 */
#include "tuzlite/ui/kit/klitewidget.h"

#include "tuzlite/ui/kdrawhelper.h"

#include <QPainter>

KLiteWidget::KLiteWidget(QWidget *parent)
    : QWidget(parent)
{
}

void KLiteWidget::applyThemeClass(const QString &themeClass)
{
    KDrawHelper::setObjectThemeClassName(this, themeClass);
}

void KLiteWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    KDrawHelper::drawPanel(&painter, rect(), KDrawHelper::surfaceThemeClass(this));
}
