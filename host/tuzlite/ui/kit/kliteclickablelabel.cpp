#include "tuzlite/ui/kit/kliteclickablelabel.h"

#include "tuzlite/ui/kdrawhelper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

KLiteClickableLabel::KLiteClickableLabel(QWidget *parent)
    : KLiteLabel(parent)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void KLiteClickableLabel::setUnderlineMode(UnderlineMode mode)
{
    m_underlineMode = mode;
    update();
}

void KLiteClickableLabel::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QFont textFont = font();
    const bool hovered = isEnabled() && underMouse();
    textFont.setUnderline(m_underlineMode == AlwaysUnderline || (m_underlineMode == UnderlineOnHover && hovered));

    QPainter painter(this);
    KDrawHelper::drawText(&painter, contentsRect(), int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), text(),
                          textFont, KDrawHelper::surfaceThemeClass(this), &option);
}

void KLiteClickableLabel::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

void KLiteClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->pos()))
        return;
    const QPointer<QObject> alive = this;
    emit labelClicked();
    if (alive)
        emit labelClickFinished();
}
