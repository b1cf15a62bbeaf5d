// Part of KDrawHelper: icons, paths, panels, focus rings and text, and colours as style-sheet values.

#include "tuzlite/ui/kdrawhelper.h"

#include "tuzlite/skin/kiconengine.h"
#include "tuzlite/skin/kresourceloader.h"
#include "tuzlite/skin/ktheme.h"
#include "tuzlite/ui/dp.h"

#include <QDir>
#include <QPainter>
#include <QStyleOption>

QIcon KDrawHelper::loadIcon(const QString &nameOrPath, const QObject *context)
{
    // Qt counts resource paths that begin with a colon as absolute, so they take this branch too.
    if (QDir::isAbsolutePath(nameOrPath))
        return KIconEngine::fromFile(nameOrPath, context);
    return KResourceLoader::shared().icon(nameOrPath, context);
}

QIcon KDrawHelper::bindIconStyleColor(const QIcon &icon, const QString &themeClass)
{
    return KIconEngine::recolored(icon, {}, themeClass);
}

QIcon KDrawHelper::tintedIcon(const QIcon &icon, const QColor &color)
{
    // An invalid colour means no tint. KLiteButton::drawIcon() relies on this when its theme class
    // has no "icon" colour.
    return color.isValid() ? KIconEngine::recolored(icon, color, {}) : icon;
}

QPainterPath KDrawHelper::getBoundPath(const QRect &rect, qreal radius, int corners)
{
    // A rect 10 pixels wide at 0 gives an outline from 0.5 to 9.5.
    const QRectF bounds = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    // The shorter side caps the diameter, so a radius that is too large gives round ends, and a
    // negative one gives square corners.
    const qreal diameter = qMax(0.0, std::min({2 * radius, bounds.width(), bounds.height()}));
    // The order is tied to the angle below: arcTo() measures anticlockwise from three o'clock, so
    // the arcs of these corners start at 0, 90, 180 and 270 degrees.
    const std::pair<Corner, QPointF> anticlockwise[] = {{TopRight, bounds.topRight()},
                                                        {TopLeft, bounds.topLeft()},
                                                        {BottomLeft, bounds.bottomLeft()},
                                                        {BottomRight, bounds.bottomRight()}};
    QPainterPath path;
    int angle = 0;
    for (const auto &[corner, point] : anticlockwise) {
        const qreal size = corners & corner ? diameter : 0;
        // The arc's square must lie inside the bounds, so it moves left from a right-hand corner
        // and up from a bottom one.
        const QRectF arc(point.x() - (corner & (TopRight | BottomRight) ? size : 0),
                         point.y() - (corner & (BottomLeft | BottomRight) ? size : 0), size, size);
        // The first arc begins on the right edge, half its size below the corner. Later arcs need
        // no move, because arcTo() draws the straight side up to its own start.
        if (angle == 0)
            path.moveTo(point + QPointF(0, size / 2));
        if (size > 0)
            path.arcTo(arc, angle, 90);
        else
            path.lineTo(point);
        angle += 90;
    }
    path.closeSubpath();
    return path;
}

void KDrawHelper::drawPanel(QPainter *painter, const QRect &rect, const QString &themeClass, const QStyleOption *option)
{
    const QBrush background = getStateBrush(themeClass, Prop_Background, option, rect);
    const QBrush border = getStateBrush(themeClass, Prop_Border, option, rect);
    // Half the height is a whole number here: a panel 25 pixels high gets a radius of at most 12.
    const qreal radius = qMin(dp(getHintFromTheme(themeClass, Prop_BorderRadius)), rect.height() / 2);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(background);
    painter->drawRoundedRect(rect, radius, radius);
    // The outline runs half a pixel inside the fill, and its radius is smaller by as much to keep
    // the two curves parallel. With a radius of 0 this passes -0.5, which getBoundPath() treats as
    // square.
    if (border.style() != Qt::NoBrush)
        painter->strokePath(getBoundPath(rect, radius - 0.5),
                            QPen(border, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->restore();
}

void KDrawHelper::drawFocusRing(QPainter *painter, const QRect &rect, const QObject *context)
{
    constexpr int RingWidth = 2;
    constexpr int LiningWidth = 1;
    const QString themeClass = surfaceThemeClass(context, "KLiteFocusRing");
    const qreal outer = dp(getHintFromTheme(themeClass, Prop_BorderWidth, RingWidth));
    const qreal inner = dp(getHintFromTheme(themeClass, "inner-width", LiningWidth));
    const qreal radius = qMin<qreal>(dp(getHintFromTheme(themeClass, Prop_BorderRadius)), rect.height() / 2.0);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    const auto stroke = [&](qreal inset, qreal width, const QColor &color) {
        // A pen straddles its path, so the path runs through the middle of the band: at 1 for a
        // ring 2 wide, at 2.5 for a lining 1 wide inside it. The radius shrinks by the same
        // amount, down to a square corner at worst.
        const qreal middle = inset + width / 2;
        painter->setPen(QPen(color, width));
        painter->drawRoundedRect(QRectF(rect).adjusted(middle, middle, -middle, -middle), qMax(0.0, radius - middle),
                                 qMax(0.0, radius - middle));
    };
    stroke(0, outer, getColorFromTheme(themeClass, Prop_Border));
    stroke(outer, inner, getColorFromTheme(themeClass, "inner"));
    painter->restore();
}

void KDrawHelper::drawIcon(QPainter *painter, const QRect &rect, const QIcon &icon, const QStyleOption *option)
{
    // Without an option the icon is drawn as enabled. Hover and press do not reach the icon's
    // mode; a caller shows them by tinting.
    const bool enabled = !option || option->state & QStyle::State_Enabled;
    icon.paint(painter, rect, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);
}

void KDrawHelper::drawText(QPainter *painter, const QRect &rect, int flags, const QString &text, const QFont &font,
                           const QString &themeClass, const QStyleOption *option, Qt::TextElideMode elide)
{
    // No object is at hand to ask for its surface, so the suffix in the class name tells whether
    // the text is on a clean one. The colour serves only when the theme class has no text colour
    // of its own.
    const QColor plain =
        KTheme::instance().paletteColor(Prop_Text, isDarkSkin() && !themeClass.contains(KTheme::CleanSuffix));
    const QFontMetrics metrics(font);
    // Measured in the font that is used for drawing, since the painter's current font may differ.
    const bool fits = elide == Qt::ElideNone || metrics.horizontalAdvance(text) <= rect.width();

    painter->save();
    painter->setFont(font);
    painter->setPen(getStateColor(themeClass, Prop_Text, option, plain));
    painter->drawText(rect, flags, fits ? text : metrics.elidedText(text, elide, rect.width()));
    painter->restore();
}

QString KDrawHelper::colorToQssRgba(const QColor &color)
{
    return QString::asprintf("rgba(%d, %d, %d, %d)", color.red(), color.green(), color.blue(), color.alpha());
}

QString KDrawHelper::colorToCssRgba(const QColor &color)
{
    // With its decimals, Qt's style sheets too read the alpha as a fraction.
    return QString::asprintf("rgba(%d, %d, %d, %.2f)", color.red(), color.green(), color.blue(), color.alphaF());
}
