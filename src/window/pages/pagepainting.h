#pragma once

#include <QColor>
#include <QRect>

class QLabel;
class QPainter;
class QWidget;

/// What the loading and failure pages have in common.
namespace PagePainting {

/// Leaves \a rect unfilled when the theme class has no background.
void fillBackground(QPainter &painter, const QRect &rect, const QString &themeClass);
QColor textColor(const QString &themeClass);
/// The line, as wide as \a page, that holds the caption of \a picture.
QRect captionRect(const QWidget *page, const QRect &picture);
void drawCaption(QPainter &painter, const QRect &rect, const QString &text, const QString &themeClass);

constexpr int DotCount = 3;
/// The diameter of a dot, in pixels.
int dotSize();
/// A row of dots that starts at \a topLeft, \a pitch pixels from one to the next.
void drawDots(QPainter &painter, const QPoint &topLeft, int pitch, int highlighted, const QString &themeClass);

/// The size of a reload button that shows \a text in \a font.
QSize buttonSize(const QString &text, const QFont &font);
/// Changes the label only if it differs, so this may be called while painting.
void setTextColor(QLabel *label, const QColor &color);

} // namespace PagePainting
