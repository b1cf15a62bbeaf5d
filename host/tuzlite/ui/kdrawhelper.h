#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPainterPath>
#include <QString>

class QLayout;
class QPainter;
class QStyleOption;
class QWidget;

/// Theme look-ups and drawing for widgets; res/README.md describes the theme files. GUI thread only.
///
/// A look-up names a theme class and a property, and gives the fallback when the theme has no such value. Look-ups
/// are cheap enough for paint events. After a skin change every widget gets a QEvent::StyleChange and is repainted.
class TUZLITE_EXPORT KDrawHelper
{
public:
    /// The dynamic property that holds an object's theme class.
    static constexpr const char *ObjectThemeClassName = "themeClass";

    static constexpr const char *Prop_Background = "background";
    static constexpr const char *Prop_Border = "border";
    static constexpr const char *Prop_BorderRadius = "border-radius";
    static constexpr const char *Prop_BorderWidth = "border-width";
    static constexpr const char *Prop_Icon = "icon";
    static constexpr const char *Prop_RoundFlags = "round-flags";
    static constexpr const char *Prop_Separator = "separator";
    static constexpr const char *Prop_Text = "text";

    enum Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8, AllCorners = 15 };

    // kdrawhelper.cpp
    /// The object's theme class property, else \a fallback, else its C++ class name.
    static QString getObjectThemeClassName(const QObject *object, const QString &fallback = {});
    /// The object's theme class property, else the nearest C++ class of it that the theme knows, else its own.
    static QString findObjectThemeClassName(const QObject *object);
    /// \a themeClass (by default findObjectThemeClassName()), with "_Clean" when the object is on a clean surface.
    static QString surfaceThemeClass(const QObject *object, const QString &themeClass = {});
    /// surfaceThemeClass() of \a themeClass when the theme has that class, else of \a fallback.
    static QString knownThemeClass(const QObject *object, const QString &themeClass, const QString &fallback);
    static void setObjectThemeClassName(QObject *object, const QString &themeClass);

    static QColor getColorFromTheme(const QString &themeClass, const QString &property, const QColor &fallback = {});
    /// A number of the theme, unscaled.
    static int getHintFromTheme(const QString &themeClass, const QString &property, int fallback = 0);
    /// \a base with the theme's colour stops; unchanged when the theme has none.
    static QLinearGradient getGradientFromTheme(const QString &themeClass, const QString &property,
                                                const QLinearGradient &base);
    /// \a fallback with whatever the theme's font sets; the size is in points.
    static QFont getFontFromTheme(const QString &themeClass, const QString &property, const QFont &fallback = {});
    /// The same with a scaled pixel size: pixelSize() of the result is always valid.
    static QFont getFontFromThemeWithDpi(const QString &themeClass, const QString &property,
                                         const QFont &fallback = {});
    /// The suite's font, "Microsoft YaHei" or its local substitute, at \a size dp.
    static QFont uiFont(int size);
    /// A named colour of the palette, as it is on the surface of \a context.
    static QColor paletteColor(const QString &name, const QObject *context = nullptr);
    /// \a property with the option's state: "-disable", "-down", "-hover", "-checked" or nothing.
    static QString attachPropState(const QString &property, const QStyleOption *option);
    /// The colour for the option's state, else that of the nearest state which the theme has.
    static QColor getStateColor(const QString &themeClass, const QString &property, const QStyleOption *option,
                                const QColor &fallback = {});
    /// The same for a value that may be a gradient, which then runs across \a rect. No brush when there is none.
    static QBrush getStateBrush(const QString &themeClass, const QString &property, const QStyleOption *option,
                                const QRect &rect);

    /// Gives the widget's palette the "text" and "background" colours of its theme class.
    static void setWidgetPaletteFromTheme(QWidget *widget);
    /// Applies the hints "margin-left", "margin-top", "margin-right", "margin-bottom" and "spacing".
    static void setLayoutFromTheme(QLayout *layout, const QString &themeClass);

    static bool isDarkSkin();
    /// Whether translucent windows work here. Without a compositor they are black.
    static bool hasCompositor();
    /// Whether the object or an ancestor is a clean surface: one that stays light in every skin.
    static bool checkCleanSurface(const QObject *object);
    /// Marks a window as belonging to an app (the dynamic property "uiSurface").
    static void regUISurface(QWidget *widget, const QString &appId);

    // kdrawhelper_painting.cpp
    /// The icon of a name, a resource path or an absolute file path; null when there is none. Its colours follow the
    /// skin and the surface of \a context for as long as it lives.
    static QIcon loadIcon(const QString &nameOrPath, const QObject *context = nullptr);
    /// A copy of an icon from loadIcon() that is drawn in the "icon" colour of \a themeClass.
    static QIcon bindIconStyleColor(const QIcon &icon, const QString &themeClass);
    /// A copy of an icon from loadIcon() that is drawn in \a color. Other icons come back unchanged.
    static QIcon tintedIcon(const QIcon &icon, const QColor &color);

    /// The outline of \a rect with the given Corner flags rounded. It runs through the centres of the outermost
    /// pixels, so that a one-pixel pen is sharp and stays inside.
    static QPainterPath getBoundPath(const QRect &rect, qreal radius, int corners = AllCorners);
    /// Paints the "background" (a colour or a gradient) and "border" of a theme class, in the option's state.
    static void drawPanel(QPainter *painter, const QRect &rect, const QString &themeClass,
                          const QStyleOption *option = nullptr);
    /// Marks the control in \a rect as the one with the keyboard focus: a ring in the "border" colour of the theme
    /// class "KLiteFocusRing", lined inside with its "inner" colour, so that it shows on a filled control too.
    static void drawFocusRing(QPainter *painter, const QRect &rect, const QObject *context = nullptr);
    static void drawIcon(QPainter *painter, const QRect &rect, const QIcon &icon, const QStyleOption *option = nullptr);
    /// Draws \a text in the "text" colour of a theme class.
    static void drawText(QPainter *painter, const QRect &rect, int flags, const QString &text, const QFont &font,
                         const QString &themeClass, const QStyleOption *option = nullptr,
                         Qt::TextElideMode elide = Qt::ElideNone);

    /// "rgba(r, g, b, a)" with an alpha of 0 to 255, for style sheets.
    static QString colorToQssRgba(const QColor &color);
    /// "rgba(r, g, b, a)" with an alpha of 0 to 1, for rich text and pages.
    static QString colorToCssRgba(const QColor &color);
};
