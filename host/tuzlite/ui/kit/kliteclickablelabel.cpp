/*
 * Paints a single themed text by hand so that it can be underlined or elided, and turns a left
 * press and release into two signals. The elide mode governs the minimum width, the painting and
 * the tool tip alike, and isElided() decides whether the tool tip appears.
 */
#include "tuzlite/ui/kit/kliteclickablelabel.h"

#include "tuzlite/ui/kdrawhelper.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QToolTip>

KLiteClickableLabel::KLiteClickableLabel(QWidget *parent)
    : KLiteLabel(parent)
{
    // Has Qt repaint the label when the pointer enters or leaves; paintEvent() reads underMouse()
    // only then, so the hover underline depends on it.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

void KLiteClickableLabel::setUnderlineMode(UnderlineMode mode)
{
    m_underlineMode = mode;
    update();
}

void KLiteClickableLabel::setElideMode(Qt::TextElideMode mode)
{
    m_elideMode = mode;
    updateGeometry();
    update();
}

QSize KLiteClickableLabel::minimumSizeHint() const
{
    QSize size = KLiteLabel::minimumSizeHint();
    // An elided text may shrink to one ellipsis plus the margins. The qMin keeps a text that is
    // narrower than that from asking for more.
    if (m_elideMode != Qt::ElideNone)
        size.setWidth(qMin(size.width(), fontMetrics().horizontalAdvance(QChar(0x2026)) + contentsMargins().left()
                                             + contentsMargins().right()));
    return size;
}

bool KLiteClickableLabel::event(QEvent *event)
{
    // A tool tip that the caller set goes to the base class instead.
    if (event->type() == QEvent::ToolTip && m_elideMode != Qt::ElideNone && toolTip().isEmpty()) {
        if (isElided())
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return KLiteLabel::event(event);
}

bool KLiteClickableLabel::isElided() const
{
    return m_elideMode != Qt::ElideNone && fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void KLiteClickableLabel::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QFont textFont = font();
    const bool hovered = isEnabled() && underMouse();
    textFont.setUnderline(m_underlineMode == AlwaysUnderline || (m_underlineMode == UnderlineOnHover && hovered));

    QPainter painter(this);
    const bool wraps = wordWrap() && m_elideMode == Qt::ElideNone;
    KDrawHelper::drawText(&painter, contentsRect(), int(alignment()) | (wraps ? Qt::TextWordWrap : 0), text(), textFont,
                          KDrawHelper::surfaceThemeClass(this), &option, m_elideMode);
}

void KLiteClickableLabel::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps the release coming to this label; other buttons are ignored and
    // travel on to the parent.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void KLiteClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->pos()))
        return;
    // A slot of labelClicked() may delete the label, so the second signal depends on this guard.
    const QPointer<QObject> alive = this;
    emit labelClicked();
    if (alive)
        emit labelClickFinished();
}
