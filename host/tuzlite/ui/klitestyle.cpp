/*
 * Draws menus, push buttons, line edits, check boxes and scroll bars in the theme's look and
 * leaves the rest to Fusion. Measuring and drawing have to agree: menuTextIndent() serves both
 * sizeFromContents() and drawMenuItem(), and drawComplexControl() takes its handle from
 * subControlRect(), which Qt also uses to find the part under the pointer. Theme classes are
 * looked up for the widget at each draw, so nothing is cached here.
 */
#include "tuzlite/ui/klitestyle.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOption>
#include <QWidget>

namespace {

constexpr int ControlHeight = 30;
constexpr int IconSize = 16;
constexpr int MenuPadding = 4;
constexpr int MenuItemPadding = 10;
constexpr int MenuSeparatorHeight = 9;
constexpr int ScrollBarExtent = 10;
constexpr int ScrollHandleInset = 2;
constexpr int ScrollHandleMinimum = 32;

QString classFor(const QWidget *widget, const QString &themeClass)
{
    return KDrawHelper::surfaceThemeClass(widget, themeClass);
}

QString menuClass(const QWidget *menu)
{
    return KDrawHelper::knownThemeClass(menu, KDrawHelper::getObjectThemeClassName(menu), "KFrameMenu");
}

QString buttonClass(const QStyleOptionButton *option, const QWidget *widget)
{
    const bool isDefault = option->features & QStyleOptionButton::DefaultButton;
    return classFor(widget, isDefault ? "KLiteButton_Text_Major" : "KLiteButton_Text_Assist");
}

int menuTextIndent(const QStyleOptionMenuItem *item)
{
    // Both fields describe the menu as a whole, so one item with an icon or a check mark indents
    // all of them and the texts line up. Text starts at 10 dp without marks and at 10 + 16 + 10 =
    // 36 dp with them.
    const bool hasMarks = item->maxIconWidth > 0 || item->menuHasCheckableItems;
    return dp(MenuItemPadding) + (hasMarks ? dp(IconSize + MenuItemPadding) : 0);
}

void drawMenuItem(const QStyleOptionMenuItem *item, QPainter *painter, const QWidget *menu)
{
    const QString themeClass = menuClass(menu);
    const QRect content = item->rect - dp(MenuItemPadding, 0, MenuItemPadding, 0);
    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        painter->fillRect(content.left(), content.center().y(), content.width(), 1,
                          KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Separator, Qt::transparent));
        return;
    }

    // A disabled item can be selected too, but gets no highlight.
    if (item->state & QStyle::State_Selected && item->state & QStyle::State_Enabled) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(KDrawHelper::getBoundPath(item->rect, dp(5)),
                          KDrawHelper::getColorFromTheme(themeClass, "item-hover", Qt::transparent));
    }
    // Aligning by the item's direction moves the icon to the right edge in a right-to-left menu.
    const QRect iconRect =
        QStyle::alignedRect(item->direction, Qt::AlignLeft | Qt::AlignVCenter, dp(IconSize, IconSize), content);
    // The check mark takes the place of the item's own icon, as there is one column for both.
    KDrawHelper::drawIcon(painter, iconRect, item->checked ? KDrawHelper::loadIcon("check", menu) : item->icon, item);

    const int flags = Qt::AlignVCenter | Qt::TextHideMnemonic;
    // Qt appends the shortcut to the text after a tab: "Open\tCtrl+O" splits into the label "Open"
    // and the hint "Ctrl+O". A submenu shows its arrow there instead.
    const QString hint = item->menuItemType == QStyleOptionMenuItem::SubMenu ? "›" : item->text.section('\t', 1);
    // Starts from the item's full rectangle and not from content, because menuTextIndent() already
    // includes the left padding.
    KDrawHelper::drawText(painter, item->rect.adjusted(menuTextIndent(item), 0, 0, 0), flags,
                          item->text.section('\t', 0, 0), item->font, themeClass, item);
    KDrawHelper::drawText(painter, content, flags | Qt::AlignRight, hint, item->font, themeClass, item);
}

} // namespace

KLiteStyle::KLiteStyle()
    : QProxyStyle("fusion")
{
}

qreal KLiteStyle::dpiScale()
{
    constexpr qreal BaseDpi = 96;
    constexpr qreal Step = 0.25;
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Rounds to the nearest quarter and never goes below 1. 110 dpi is 1.146 times the base, or
    // 4.58 steps, which rounds to 5 and gives 1.25; 72 dpi gives 1. The primary screen decides for
    // all windows, and without a screen the scale is 1.
    return screen ? qMax(1.0, qRound(screen->logicalDotsPerInch() / BaseDpi / Step) * Step) : 1.0;
}

QMargins KLiteStyle::dpiScaledMargins(int left, int top, int right, int bottom)
{
    return {dpiScaled(left), dpiScaled(top), dpiScaled(right), dpiScaled(bottom)};
}

QRect KLiteStyle::dpiScaledRect(int x, int y, int width, int height)
{
    return {dpiScaled(x), dpiScaled(y), dpiScaled(width), dpiScaled(height)};
}

int KLiteStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_ToolTipLabelFrameWidth:
        return dp(MenuPadding);
    case PM_MenuPanelWidth:
        return 1;
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
        return dp(IconSize);
    case PM_ScrollBarExtent:
        return dp(ScrollBarExtent);
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize KLiteStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                   const QWidget *widget) const
{
    if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option); item && type == CT_MenuItem) {
        const bool isSeparator = item->menuItemType == QStyleOptionMenuItem::Separator;
        // The size comes from the theme's measures alone, without asking Fusion. A text of 100 px
        // in a menu without marks gives 10 + 100 + 30 = 140 px at scale 1.
        return {menuTextIndent(item) + size.width() + dp(3 * MenuItemPadding),
                dp(isSeparator ? MenuSeparatorHeight : ControlHeight)};
    }
    const QSize base = QProxyStyle::sizeFromContents(type, option, size, widget);
    // Leaves half a control height beside the content on either side: 50 px of content asks for at
    // least 80 by 30 px at scale 1. Fusion's size stands where it is larger.
    if (type == CT_PushButton)
        return base.expandedTo({size.width() + dp(ControlHeight), dp(ControlHeight)});
    // The width of 0 leaves Fusion's width as it is, so only the height has a minimum.
    return type == CT_LineEdit || type == CT_ComboBox ? base.expandedTo({0, dp(ControlHeight)}) : base;
}

QRect KLiteStyle::subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    // A line edit without a frame has a line width of 0 and keeps its full width for the text.
    return element == SE_LineEditContents && frame && frame->lineWidth > 0 ? rect - dp(6, 0, 6, 0) : rect;
}

QRect KLiteStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl subControl,
                                 const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control != CC_ScrollBar || !bar)
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    // A scroll bar is all groove: it has no line buttons.
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const int length = horizontal ? bar->rect.width() : bar->rect.height();
    // Computed in 64 bits, since the distance from minimum to maximum can exceed an int. The lower
    // bound of 1 keeps the division below valid when range and page step are both 0.
    const qint64 whole = qMax<qint64>(1, qint64(bar->maximum) - bar->minimum + bar->pageStep);
    // The handle's share of the bar is that of a page in the whole. For a range of 0 to 900, a
    // page step of 100 and a bar of 500 px it is 500 * 100 / 1000 = 50 px; at position 450 it
    // starts at 225, halfway along the 450 px left to it. The outer qMin lets the handle fill a
    // bar that is shorter than its minimum.
    const int handle = qMin(length, qMax(dp(ScrollHandleMinimum), int(qint64(length) * bar->pageStep / whole)));
    const int start =
        sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, length - handle, bar->upsideDown);
    const auto span = [&](int from, int size) {
        const QRect rect =
            horizontal ? QRect(from, 0, size, bar->rect.height()) : QRect(0, from, bar->rect.width(), size);
        // Mirrors a horizontal bar in a right-to-left layout. A vertical span is as wide as the
        // bar, so mirroring leaves it in place.
        return visualRect(bar->direction, bar->rect, rect);
    };

    switch (subControl) {
    case SC_ScrollBarGroove:
        return span(0, length);
    case SC_ScrollBarSubPage:
        return span(0, start);
    case SC_ScrollBarSlider:
        return span(start, handle);
    case SC_ScrollBarAddPage:
        return span(start + handle, length - start - handle);
    default:
        // An empty rectangle for the line buttons means that no press can land on them.
        return {};
    }
}

void KLiteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    switch (element) {
    case PE_PanelMenu:
        return KDrawHelper::drawPanel(painter, option->rect, menuClass(widget));
    case PE_FrameMenu:
        // The panel drawn for PE_PanelMenu already includes the border.
        return;
    case PE_FrameFocusRect:
        // Only a focus that the keyboard moved is shown, as the kit's own controls do. A push button's ring runs
        // along its edge, as that of the kit's buttons, whatever border its style sheet gives it.
        if (option->state & State_KeyboardFocusChange) {
            const bool isButton = qobject_cast<const QPushButton *>(widget);
            KDrawHelper::drawFocusRing(painter, isButton ? widget->rect() : option->rect, widget);
        }
        return;
    case PE_PanelTipLabel:
        return painter->fillRect(option->rect, option->palette.toolTipBase());
    case PE_Frame:
    case PE_FrameLineEdit: {
        // Works on a copy because the option is const. Focus is handed on as State_On, and pressed
        // and hover are cleared so that the pointer cannot change the panel's look.
        QStyleOption frame = *option;
        frame.state.setFlag(State_On, option->state & State_HasFocus);
        frame.state &= ~(State_Sunken | State_MouseOver);
        return KDrawHelper::drawPanel(painter, option->rect, classFor(widget, "KLiteEdit"), &frame);
    }
    case PE_IndicatorCheckBox: {
        const bool checked = option->state & State_On;
        const QString themeClass = classFor(widget, checked ? "KLiteCheckBox_Checked" : "KLiteCheckBox");
        KDrawHelper::drawPanel(painter, option->rect, themeClass, option);
        if (checked)
            KDrawHelper::bindIconStyleColor(KDrawHelper::loadIcon("check"), themeClass).paint(painter, option->rect);
        return;
    }
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void KLiteStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);

    if (element == CE_MenuItem && item) {
        // drawMenuItem() turns on antialiasing, which must not leak into the items that the menu
        // draws next with the same painter.
        painter->save();
        drawMenuItem(item, painter, widget);
        painter->restore();
    } else if (element == CE_PushButtonBevel && button && !(button->features & QStyleOptionButton::Flat)) {
        // A flat button does not get here; its bevel goes to Fusion through the last branch.
        KDrawHelper::drawPanel(painter, option->rect, buttonClass(button, widget), option);
    } else if (element == CE_PushButtonLabel && button && button->features & QStyleOptionButton::DefaultButton) {
        // The default button has the filled class, so its text needs the colour meant for the
        // accent. Only the palette of a copy changes, and Fusion still lays out icon and text.
        QStyleOptionButton label = *button;
        label.palette.setColor(QPalette::ButtonText, KDrawHelper::paletteColor("on-accent", widget));
        QProxyStyle::drawControl(element, &label, painter, widget);
    } else if (element != CE_MenuEmptyArea) {
        // CE_MenuEmptyArea draws nothing, which leaves the menu's panel visible there.
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void KLiteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (control != CC_ScrollBar)
        return QProxyStyle::drawComplexControl(control, option, painter, widget);

    // Makes the handle look slimmer than the area that reacts: a bar of 10 dp shows a handle 6 dp
    // thick, while subControlRect() still reports the full thickness to hit tests.
    const int inset = dp(ScrollHandleInset);
    const QRect handle =
        subControlRect(control, option, SC_ScrollBarSlider, widget) - QMargins(inset, inset, inset, inset);
    const QColor color = KDrawHelper::getStateColor(classFor(widget, "KLiteScrollBar"), "handle-background", option);
    painter->save();
    // Fills the whole bar first, as groove and pages have no drawing of their own and the handle
    // covers only part of it.
    painter->fillRect(option->rect, option->palette.window());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(KDrawHelper::getBoundPath(handle, ScrollBarExtent), color);
    painter->restore();
}
