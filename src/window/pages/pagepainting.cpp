#include "window/pages/pagepainting.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QLabel>
#include <QPainter>

namespace PagePainting {

void fillBackground(QPainter &painter, const QRect &rect, const QString &themeClass)
{
    const QColor color = KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Background);
    if (color.isValid())
        painter.fillRect(rect, color);
}

QColor textColor(const QString &themeClass)
{
    return KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Text, QColor(0x4F5D79));
}

QRect captionRect(const QWidget *page, const QRect &picture)
{
    return {0, picture.bottom() + dp(15), page->width(), dp(20)};
}

void drawCaption(QPainter &painter, const QRect &rect, const QString &text, const QString &themeClass)
{
    painter.setPen(textColor(themeClass));
    painter.setFont(KDrawHelper::getFontFromThemeWithDpi(themeClass, KDrawHelper::Prop_Text));
    painter.drawText(rect, Qt::AlignCenter, text);
}

int dotSize()
{
    return dp(6);
}

void drawDots(QPainter &painter, const QPoint &topLeft, int pitch, int highlighted, const QString &themeClass)
{
    const QColor plain = KDrawHelper::getColorFromTheme(themeClass, "ellipsis", QColor(0xD4DBE9));
    const QColor highlight = KDrawHelper::getColorFromTheme(themeClass, "ellipsis-highlight", QColor(0xADC1EA));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int dot = 0; dot < DotCount; ++dot) {
        painter.setBrush(dot == highlighted ? highlight : plain);
        painter.drawEllipse(topLeft.x() + dot * pitch, topLeft.y(), dotSize(), dotSize());
    }
}

QSize buttonSize(const QString &text, const QFont &font)
{
    return QFontMetrics(font).boundingRect(text).size() + dp(24, 8);
}

void setTextColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    if (palette.color(QPalette::WindowText) == color)
        return;
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace PagePainting
