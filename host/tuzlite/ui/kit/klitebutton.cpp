/*
 * Draws a button with an icon and a text from theme values, and derives its size from the same
 * values. Painting and size hint both fill a style option with initStyleOption() and share
 * contentSize(), textFont() and drawnClass(), so a change to one of these affects both. The theme
 * class is resolved again at each use, so a new class or skin needs no more than a new layout and
 * repaint.
 */
#include "tuzlite/ui/kit/klitebutton.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// In dp, indexed by m_sizeType: the order must match the values of SizeType.
constexpr int Heights[] = {40, 32, 24};
constexpr int DefaultSpacing = 4;
constexpr int DefaultIconSize = 16;

} // namespace

KLiteButton::KLiteButton(QWidget *parent, KLiteThemeSupports::SizeType sizeType)
    : QAbstractButton(parent)
    , m_sizeType(sizeType)
    , m_spacing(dp(DefaultSpacing))
{
    // Has Qt repaint the button when the mouse enters or leaves, which the "-hover" values need.
    setAttribute(Qt::WA_Hover);
    // A click does not take the focus from the widget that has it.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setIconSize(dp(DefaultIconSize, DefaultIconSize));
}

void KLiteButton::applyThemeClass(const QString &themeClass)
{
    KDrawHelper::setObjectThemeClassName(this, themeClass);
}

QString KLiteButton::themeClassName() const
{
    return KDrawHelper::findObjectThemeClassName(this);
}

void KLiteButton::setSpacing(int spacing)
{
    // Taken as device pixels, while the default goes through dp() first.
    m_spacing = spacing;
    updateGeometry();
    update();
}

void KLiteButton::setAlignment(Qt::Alignment alignment)
{
    // paintEvent() adds the vertical centring itself, so a vertical flag is dropped here.
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

QFont KLiteButton::textFont() const
{
    // A font set with setFont() wins over the theme.
    if (testAttribute(Qt::WA_SetFont))
        return font();
    return KDrawHelper::getFontFromThemeWithDpi(drawnClass(), KDrawHelper::Prop_Text, font());
}

QSize KLiteButton::sizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize content = contentSize(option);
    const QSize size = content.grownBy(contentsMargins());
    // A button without text is as large as its icon and margins, with neither padding nor a
    // standard height.
    if (option.text.isEmpty())
        return size;
    const int padding = dp(KDrawHelper::getHintFromTheme(drawnClass(), "padding"));
    // Padding and margins are not added up; the larger wins. A content of 60 with a padding of 12
    // and margins of 4 gives 84, not 92.
    return size.expandedTo({content.width() + 2 * padding, dp(Heights[m_sizeType])});
}

QSize KLiteButton::minimumSizeHint() const
{
    return sizeHint();
}

void KLiteButton::initStyleOption(QStyleOptionButton *option) const
{
    option->initFrom(this);
    // initFrom() knows only general widget states, so pressed and checked are added for the
    // "-down" and "-checked" values.
    option->state.setFlag(QStyle::State_Sunken, isDown());
    option->state.setFlag(QStyle::State_On, isChecked());
    option->text = text();
    option->icon = icon();
    option->iconSize = iconSize();
}

void KLiteButton::drawBackground(QPainter *painter, const QStyleOptionButton *option, const QRect &rect) const
{
    KDrawHelper::drawPanel(painter, rect, drawnClass(), option);
}

void KLiteButton::drawIcon(QPainter *painter, const QStyleOptionButton *option, const QRect &rect) const
{
    const QColor color = KDrawHelper::getStateColor(drawnClass(), KDrawHelper::Prop_Icon, option);
    KDrawHelper::drawIcon(painter, rect, KDrawHelper::tintedIcon(option->icon, color), option);
}

bool KLiteButton::event(QEvent *event)
{
    // Applying a theme class arrives here, as does setting the property directly.
    if (event->type() == QEvent::DynamicPropertyChange) {
        updateGeometry();
        update();
    }
    return QAbstractButton::event(event);
}

void KLiteButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    drawBackground(&painter, &option, rect());

    // Margins give way before the content is cut.
    const QSize content = contentSize(option).boundedTo(size());
    QRect area = contentsRect();
    if (area.width() < content.width() || area.height() <= 0)
        area = rect();
    // A right-to-left layout mirrors where the content sits as a whole; the icon stays to the left
    // of the text within it.
    QRect box = QStyle::alignedRect(layoutDirection(), m_alignment | Qt::AlignVCenter, content, area);

    if (!option.icon.isNull() || option.text.isEmpty()) {
        const Qt::Alignment side = option.text.isEmpty() ? Qt::AlignHCenter : Qt::AlignLeft;
        drawIcon(&painter, &option,
                 QStyle::alignedRect(Qt::LeftToRight, side | Qt::AlignVCenter, option.iconSize.boundedTo(size()), box));
        // Leaves the text its own part: of a content 70 wide, an icon of 16 and a spacing of 4
        // leave 50.
        box.setLeft(box.left() + option.iconSize.width() + m_spacing);
    }
    KDrawHelper::drawText(&painter, box, Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine, option.text,
                          textFont(), drawnClass(), &option, Qt::ElideRight);

    if (option.state & QStyle::State_HasFocus && option.state & QStyle::State_KeyboardFocusChange)
        KDrawHelper::drawFocusRing(&painter, rect(), this);
}

void KLiteButton::keyPressEvent(QKeyEvent *event)
{
    // Only a button that the user has tabbed to takes Enter from the dialog.
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Otherwise the base class lets Enter pass, so that it can reach the dialog's default button.
    if (isEnter && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        click();
    else
        QAbstractButton::keyPressEvent(event);
}

QString KLiteButton::drawnClass() const
{
    return KDrawHelper::knownThemeClass(this, themeClassName(), "KLiteButton");
}

QSize KLiteButton::contentSize(const QStyleOptionButton &option) const
{
    // The spacing counts only between an icon and a text, so either one alone is measured without
    // it.
    if (option.text.isEmpty())
        return option.iconSize;
    const QFontMetrics metrics(textFont());
    const QSize text(metrics.horizontalAdvance(option.text), metrics.height());
    if (option.icon.isNull())
        return text;
    return {option.iconSize.width() + m_spacing + text.width(), qMax(option.iconSize.height(), text.height())};
}
