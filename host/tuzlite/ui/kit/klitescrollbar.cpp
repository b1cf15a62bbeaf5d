/*
 * Turns the colours and handle sizes of a theme class into a style sheet for the bar. The sheet is
 * built again when the class is applied and on each polish or style change, and is set only if it
 * differs.
 */
#include "tuzlite/ui/kit/klitescrollbar.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QEvent>

KLiteScrollBar::KLiteScrollBar(Qt::Orientation orientation, QWidget *parent)
    : QScrollBar(orientation, parent)
{
}

void KLiteScrollBar::applyThemeClass(const QString &themeClass)
{
    KDrawHelper::setObjectThemeClassName(this, themeClass);
    updateFromTheme();
}

bool KLiteScrollBar::event(QEvent *event)
{
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        updateFromTheme();
    return QScrollBar::event(event);
}

// A style sheet, because it must win over those of the scroll areas that it is put into.
void KLiteScrollBar::updateFromTheme()
{
    const QString themeClass =
        KDrawHelper::knownThemeClass(this, KDrawHelper::findObjectThemeClassName(this), "KLiteScrollBar");
    const auto color = [&](const char *property) {
        return KDrawHelper::colorToQssRgba(KDrawHelper::getColorFromTheme(themeClass, property, Qt::transparent));
    };
    const int thickness = dp(KDrawHelper::getHintFromTheme(themeClass, "handle-width"));
    const int margin = dp(2);
    const bool vertical = orientation() == Qt::Vertical;

    // The first arg() fills %1 to %6, and each later one the lowest number left, so the order of
    // the calls matters. %5 and %6 swap width and height with the orientation. A handle width of 6
    // px and a margin of 2 px give a bar of 10 px and a radius of 3 px.
    const QString sheet =
        QString("QScrollBar{background:%1;%5:%7px}"
                "QScrollBar::handle{background:%2;min-%6:%8px;margin:%9px;border-radius:%10px}"
                "QScrollBar::handle:hover{background:%3}"
                "QScrollBar::add-page,QScrollBar::sub-page{background:%4}"
                "QScrollBar::add-line,QScrollBar::sub-line{width:0;height:0;border:none}")
            .arg(color(KDrawHelper::Prop_Background), color("handle-background"), color("handle-background-hover"),
                 color("page-background"), vertical ? "width" : "height", vertical ? "height" : "width")
            .arg(thickness + 2 * margin)
            .arg(dp(KDrawHelper::getHintFromTheme(themeClass, "handle-height")))
            .arg(margin)
            .arg(thickness / 2);
    // Setting a sheet sends another StyleChange, which calls this method again; the comparison
    // ends that loop.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}
