/*
 * Turns theme values into colours, numbers, fonts, brushes and palettes for widgets. A caller
 * settles the theme class first, from a property on the object or from its C++ class hierarchy,
 * and then passes that name to the look-ups. Property look-ups read the KTheme singleton through
 * themeValue() and fall back when a value is absent or of the wrong kind. Those that depend on
 * state pick a suffixed property name first and then read it like a plain one. Only the compositor
 * answer is kept between calls.
 */
#include "tuzlite/ui/kdrawhelper.h"

#include "tuzlite/skin/ktheme.h"
#include "tuzlite/ui/dp.h"

#include <QGuiApplication>
#include <QLayout>
#include <QStyleOption>
#include <QWidget>
#include <QX11Info>

namespace {

// Theme sizes count 96 to the inch and points 72, so a size of 16 becomes 12 points.
constexpr qreal PointsPerDp = 72.0 / 96;

QVariant themeValue(const QString &themeClass, const QString &property)
{
    return KTheme::instance().value(themeClass, property);
}

QColor toColor(const QVariant &value, const QColor &fallback)
{
    // A list is a gradient and yields its first colour; an empty one yields an invalid value, and
    // so the fallback.
    const QVariant color = value.type() == QVariant::List ? value.toList().value(0) : value;
    return color.type() == QVariant::Color ? color.value<QColor>() : fallback;
}

/// The suffixes that apply in the option's state, the most specific first.
QStringList stateSuffixes(const QStyleOption *option)
{
    if (!option)
        return {};
    // Disabled rules out the other states: a disabled, checked control does not look for
    // "-checked".
    if (!(option->state & QStyle::State_Enabled))
        return {"-disable"};
    QStringList suffixes;
    if (option->state & QStyle::State_Sunken)
        suffixes << "-down";
    // A pressed control counts as hovered even without the mouse over it, so one that is also
    // checked tries "-down", "-hover", "-checked" in this order.
    if (option->state & (QStyle::State_Sunken | QStyle::State_MouseOver))
        suffixes << "-hover";
    if (option->state & QStyle::State_On)
        suffixes << "-checked";
    return suffixes;
}

/// \a property in the nearest state that the theme has a value for.
QString stateProperty(const QString &themeClass, const QString &property, const QStyleOption *option)
{
    // For a pressed option, "background" tries "background-down", then "background-hover", then
    // plain "background". Only validity counts here: a value of the wrong type in a nearer state
    // still wins, and the caller ends up with its fallback.
    for (const QString &suffix : stateSuffixes(option)) {
        if (themeValue(themeClass, property + suffix).isValid())
            return property + suffix;
    }
    return property;
}

QFont::Weight toQtWeight(int cssWeight)
{
    // Highest first, as the first threshold reached wins: 650 gives DemiBold, 400 falls through to
    // Normal.
    static constexpr std::pair<int, QFont::Weight> Weights[] = {
        {700, QFont::Bold}, {600, QFont::DemiBold}, {500, QFont::Medium}};
    for (const auto &[least, weight] : Weights) {
        if (cssWeight >= least)
            return weight;
    }
    return QFont::Normal;
}

/// Applies the theme's family and weight to \a font, and returns the theme's size: 0 when it has none.
int applyThemeFont(QFont &font, const QString &themeClass, const QString &property)
{
    // Without a theme font the map is empty and the font stays as it was. The size is left to the
    // callers because one sets points and the other scaled pixels.
    const QVariantMap values = themeValue(themeClass, property + "-font").toMap();
    if (values.contains("family"))
        font.setFamily(values["family"].toString());
    if (values.contains("weight"))
        font.setWeight(toQtWeight(values["weight"].toInt()));
    return values["size"].toInt();
}

} // namespace

QString KDrawHelper::getObjectThemeClassName(const QObject *object, const QString &fallback)
{
    if (!object)
        return fallback;
    QString name = object->property(ObjectThemeClassName).toString();
    if (!name.isEmpty())
        return name;
    return fallback.isEmpty() ? object->metaObject()->className() : fallback;
}

QString KDrawHelper::findObjectThemeClassName(const QObject *object)
{
    // A class set on the object skips the search, even when the theme does not know it.
    if (object && object->property(ObjectThemeClassName).toString().isEmpty()) {
        // Goes from the object's own class up to its bases, so a subclass unknown to the theme is
        // drawn like its nearest known base.
        for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
            if (KTheme::instance().hasClass(meta->className()))
                return meta->className();
        }
    }
    return getObjectThemeClassName(object);
}

QString KDrawHelper::surfaceThemeClass(const QObject *object, const QString &themeClass)
{
    const QString name = themeClass.isEmpty() ? findObjectThemeClassName(object) : themeClass;
    // The contains() test keeps a name that already has the suffix from getting it twice.
    return checkCleanSurface(object) && !name.contains(KTheme::CleanSuffix) ? name + KTheme::CleanSuffix : name;
}

QString KDrawHelper::knownThemeClass(const QObject *object, const QString &themeClass, const QString &fallback)
{
    // The theme is asked about the name without the clean suffix; whether it has the suffixed
    // class is not checked.
    return surfaceThemeClass(object, KTheme::instance().hasClass(themeClass) ? themeClass : fallback);
}

void KDrawHelper::setObjectThemeClassName(QObject *object, const QString &themeClass)
{
    object->setProperty(ObjectThemeClassName, themeClass);
    // Another class can bring another padding or font, so the layout has to ask for the size
    // again, not just repaint.
    if (auto *widget = qobject_cast<QWidget *>(object)) {
        widget->updateGeometry();
        widget->update();
    }
}

QColor KDrawHelper::getColorFromTheme(const QString &themeClass, const QString &property, const QColor &fallback)
{
    return toColor(themeValue(themeClass, property), fallback);
}

int KDrawHelper::getHintFromTheme(const QString &themeClass, const QString &property, int fallback)
{
    // "border" can be a colour while "border-width" is the number: a colour does not convert, so
    // the loop moves on to the second name. A 0 in the theme is a number and beats the fallback.
    for (const QString &name : {property, property + "-width"}) {
        bool isNumber = false;
        const int hint = themeValue(themeClass, name).toInt(&isNumber);
        if (isNumber)
            return hint;
    }
    return fallback;
}

QLinearGradient KDrawHelper::getGradientFromTheme(const QString &themeClass, const QString &property,
                                                  const QLinearGradient &base)
{
    const QVariant value = themeValue(themeClass, property);
    const QVariantList colors = value.type() == QVariant::Color ? QVariantList{value} : value.toList();
    QGradientStops stops;
    // The size before each append is the index, so three colours land at 0, 0.5 and 1. qMax()
    // avoids dividing by zero for a single colour, which lands at 0.
    for (const QVariant &color : colors)
        stops.append({stops.size() / qMax(1.0, colors.size() - 1.0), toColor(color, Qt::transparent)});

    QLinearGradient gradient = base;
    // An empty list would wipe the stops that the base brought along.
    if (!stops.isEmpty())
        gradient.setStops(stops);
    return gradient;
}

QFont KDrawHelper::getFontFromTheme(const QString &themeClass, const QString &property, const QFont &fallback)
{
    QFont font = fallback;
    if (const int size = applyThemeFont(font, themeClass, property); size > 0)
        font.setPointSizeF(size * PointsPerDp);
    return font;
}

QFont KDrawHelper::getFontFromThemeWithDpi(const QString &themeClass, const QString &property, const QFont &fallback)
{
    QFont font = fallback;
    // A font sized in points reports a pixel size of -1. It is converted back before scaling: 9
    // points become 12 dp. A fallback that has a pixel size keeps it, unscaled.
    if (const int size = applyThemeFont(font, themeClass, property); size > 0)
        font.setPixelSize(dp(size));
    else if (font.pixelSize() < 0)
        font.setPixelSize(dp(qRound(font.pointSizeF() / PointsPerDp)));
    return font;
}

QFont KDrawHelper::uiFont(int size)
{
    QFont font(KTheme::instance().fontFamily());
    font.setPixelSize(dp(size));
    return font;
}

QColor KDrawHelper::paletteColor(const QString &name, const QObject *context)
{
    return KTheme::instance().paletteColor(name, isDarkSkin() && !checkCleanSurface(context));
}

QString KDrawHelper::attachPropState(const QString &property, const QStyleOption *option)
{
    // Takes the first suffix without asking whether the theme has a value for it, unlike
    // stateProperty().
    return property + stateSuffixes(option).value(0);
}

QBrush KDrawHelper::getStateBrush(const QString &themeClass, const QString &property, const QStyleOption *option,
                                  const QRect &rect)
{
    const QString name = stateProperty(themeClass, property, option);
    const QVariant value = themeValue(themeClass, name);
    if (value.type() == QVariant::List)
        return getGradientFromTheme(themeClass, name, {rect.topLeft(), rect.topRight()});
    // The default brush has the style Qt::NoBrush, by which drawPanel() knows that there is no
    // border to draw.
    return value.type() == QVariant::Color ? QBrush(value.value<QColor>()) : QBrush();
}

QColor KDrawHelper::getStateColor(const QString &themeClass, const QString &property, const QStyleOption *option,
                                  const QColor &fallback)
{
    return getColorFromTheme(themeClass, stateProperty(themeClass, property, option), fallback);
}

void KDrawHelper::setWidgetPaletteFromTheme(QWidget *widget)
{
    const QString themeClass = surfaceThemeClass(widget);
    // Starts empty, not from the widget's palette: roles the theme leaves out are inherited as
    // usual, and nothing stays behind from an earlier skin.
    QPalette palette;
    if (const QColor text = getColorFromTheme(themeClass, Prop_Text); text.isValid()) {
        const QColor disabled = getColorFromTheme(themeClass, "text-disable", paletteColor("text-disabled", widget));
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            // This sets the role in all colour groups, so the disabled colour must come after it.
            palette.setColor(role, text);
            palette.setColor(QPalette::Disabled, role, disabled);
        }
    }
    if (const QColor background = getColorFromTheme(themeClass, Prop_Background); background.isValid())
        palette.setColor(QPalette::Window, background);
    widget->setPalette(palette);
}

void KDrawHelper::setLayoutFromTheme(QLayout *layout, const QString &themeClass)
{
    // A hint that the theme lacks is 0, which replaces the style's default margin or spacing as
    // well.
    const auto hint = [&](const char *property) { return getHintFromTheme(themeClass, property); };
    layout->setContentsMargins(
        dp(hint("margin-left"), hint("margin-top"), hint("margin-right"), hint("margin-bottom")));
    layout->setSpacing(dp(hint("spacing")));
}

bool KDrawHelper::isDarkSkin()
{
    return KTheme::instance().isDark();
}

bool KDrawHelper::hasCompositor()
{
    // Decided once: windows that were laid out for one answer cannot change to the other.
    static const bool composited = QX11Info::isPlatformX11() ? QX11Info::isCompositingManagerRunning()
                                                             : QGuiApplication::platformName().startsWith("wayland");
    return composited;
}

bool KDrawHelper::checkCleanSurface(const QObject *object)
{
    for (; object; object = object->parent()) {
        // The presence of the property decides, not its value: false marks a clean surface too.
        // The walk follows parents across windows, so a dialog inherits the mark from its parent
        // widget.
        if (object->property(KTheme::CleanSurfaceProperty).isValid())
            return true;
    }
    return false;
}

void KDrawHelper::regUISurface(QWidget *widget, const QString &appId)
{
    if (widget)
        widget->setProperty("uiSurface", appId);
}
