#include "window/titlebar/kappwindowtextlabel.h"

#include "tuzlite/ui/kdrawhelper.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionFrame>

KAppWindowTextLabel::KAppWindowTextLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

QString KAppWindowTextLabel::getThemeClass() const
{
    return KDrawHelper::getObjectThemeClassName(this);
}

void KAppWindowTextLabel::setThemeClass(const QString &themeClass)
{
    KDrawHelper::setObjectThemeClassName(this, themeClass);
}

bool KAppWindowTextLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        setFont(KDrawHelper::getFontFromThemeWithDpi(getThemeClass(), KDrawHelper::Prop_Text, font()));
    return QLabel::event(event);
}

void KAppWindowTextLabel::paintEvent(QPaintEvent *)
{
    QStyleOptionFrame option;
    option.initFrom(this);
    QPainter painter(this);
    // A title squeezed by the buttons ends in an ellipsis rather than in a cut letter.
    KDrawHelper::drawText(&painter, contentsRect(), Qt::AlignVCenter, text(), font(), getThemeClass(), &option,
                          Qt::ElideRight);
}
