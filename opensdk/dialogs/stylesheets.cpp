#include "opensdk/dialogs/stylesheets.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QColor>
#include <QFont>

namespace opensdk {
namespace {

QString colorName(const QString &themeClass, const QString &property, const QColor &fallback)
{
    return KDrawHelper::getColorFromTheme(themeClass, property, fallback).name();
}

int scaledHint(const QString &themeClass, const QString &property, int fallback)
{
    return dp(KDrawHelper::getHintFromTheme(themeClass, property, fallback));
}

int fontSize(const QString &themeClass)
{
    return KDrawHelper::getFontFromThemeWithDpi(themeClass, KDrawHelper::Prop_Text).pixelSize();
}

/// The colour of \a property in each state; every state falls back on the one before it.
QStringList stateColors(const QString &themeClass, const QString &property, std::initializer_list<const char *> states,
                        const QColor &fallback)
{
    QStringList names{colorName(themeClass, property, fallback)};
    for (const char *state : states)
        names.append(colorName(themeClass, property + state, names.last()));
    return names;
}

} // namespace

QString labelStyleSheet(const QString &themeClass)
{
    return QString("font-size:%1px;color:%2;font-family:'Microsoft YaHei';")
        .arg(fontSize(themeClass))
        .arg(colorName(themeClass, KDrawHelper::Prop_Text, Qt::black));
}

QString buttonStyleSheet(const QString &themeClass)
{
    constexpr int DefaultRadius = 3;
    const auto states = {"-hover", "-down", "-disable"};
    const QStringList background = stateColors(themeClass, KDrawHelper::Prop_Background, states, QColor("#417FF9"));
    const QStringList text = stateColors(themeClass, KDrawHelper::Prop_Text, states, Qt::white);
    const QColor border = KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Border, Qt::white);

    return QString("QPushButton{font-size:%1px;border-radius:%2px;font-family:'Microsoft YaHei';"
                   "background-color:%3;color:%7;}"
                   "QPushButton:hover{background-color:%4;color:%8}"
                   "QPushButton:pressed{background-color:%5;color:%9}"
                   "QPushButton:disabled{background-color:%6;color:%10}"
                   "QPushButton{border-color: %11;border-width: %12px;border-style: solid;}")
        .arg(fontSize(themeClass))
        .arg(scaledHint(themeClass, KDrawHelper::Prop_BorderRadius, DefaultRadius))
        .arg(background[0], background[1], background[2], background[3], text[0], text[1], text[2], text[3],
             KDrawHelper::colorToQssRgba(border))
        .arg(scaledHint(themeClass, KDrawHelper::Prop_BorderWidth, 0));
}

QString checkBoxStyleSheet()
{
    constexpr qreal Side = 16;
    return QString("QCheckBox::indicator{width: %1px; height: %1px;}"
                   "QCheckBox::indicator:unchecked{image:url(%2_uncheck_normal.svg);}"
                   "QCheckBox::indicator:unchecked:hover{image:url(%2_uncheck_hover.svg);}"
                   "QCheckBox::indicator:unchecked:pressed{image:url(%2_uncheck_clciked.svg);}"
                   "QCheckBox::indicator:checked{image:url(%2_checked_normal.svg);}"
                   "QCheckBox::indicator:checked:hover{image:url(%2_checked_hover.svg);}"
                   "QCheckBox::indicator:checked:pressed{image:url(%2_checked_clciked.svg);}")
        .arg(KLiteStyle::dpiScaled(Side))
        .arg(":/opalsdk/icons_svg/auth_checkbox");
}

QString switchStyleSheet()
{
    constexpr QSizeF Size(28, 16);
    return QString("QCheckBox::indicator{width:%1px;height:%2px;}"
                   "QCheckBox::indicator:unchecked{image:url(%3);}"
                   "QCheckBox::indicator:unchecked:hover{image:url(%3);}"
                   "QCheckBox::indicator:unchecked:pressed{image:url(%3);}"
                   "QCheckBox::indicator:checked{image:url(%4);}"
                   "QCheckBox::indicator:checked:hover{image:url(%4);}"
                   "QCheckBox::indicator:checked:pressed{image:url(%4);}")
        .arg(KLiteStyle::dpiScaled(Size.width()))
        .arg(KLiteStyle::dpiScaled(Size.height()))
        .arg(":/open_chk_uncheck.svg", ":/open_chk_check.svg");
}

QString listStyleSheet(const QString &themeClass)
{
    const QString background = colorName(themeClass, KDrawHelper::Prop_Background, Qt::white);
    const QStringList item =
        stateColors(themeClass + "-Item", KDrawHelper::Prop_Background, {"-hover", "-selected"}, background);
    return QString("QListView { border:none;background:%1;outline:0px;}"
                   "QListView::item{background:%2}"
                   "QListView::item:hover{background:%3}"
                   "QListView::item:selected{background:%4}")
        .arg(background, item[0], item[1], item[2]);
}

QString scrollBarStyleSheet(const QString &themeClass)
{
    constexpr QSize DefaultHandle(6, 40);
    const int width = scaledHint(themeClass, "handle-width", DefaultHandle.width());
    const int inset = scaledHint(themeClass, "handle-padding-right", 0);
    const auto color = [&themeClass](const char *property) { return colorName(themeClass, property, Qt::black); };

    return QString("QScrollBar:vertical{width:%1px;background:%4;padding-right:%3px}"
                   "QScrollBar::handle:vertical{width:%1px;background:%5; min-height:%8px;border-radius:%2px}"
                   "QScrollBar::handle:vertical:hover{background:%6;}"
                   "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:%7;border-radius:%2px}"
                   "QScrollBar::add-line:vertical{height:1px; border:none;subcontrol-position: bottom;}"
                   "QScrollBar::sub-line:vertical{height:1px; border:none;subcontrol-position: top;}")
        .arg(width)
        .arg((width - inset) / 2)
        .arg(inset)
        .arg(color(KDrawHelper::Prop_Background), color("handle-background"), color("handle-background-hover"),
             color("page-background"))
        .arg(scaledHint(themeClass, "handle-height", DefaultHandle.height()));
}

} // namespace opensdk
