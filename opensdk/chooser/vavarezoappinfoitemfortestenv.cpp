/*
 * Draws one clickable card for a published form of an app, with its versions and its address. The
 * constructor only fixes the size, including the shadow's margins; labels and layout are made at
 * the first showing. Painting depends on the hover flag that the enter and leave events set, and
 * releasing the mouse over the card emits runApp() with the stored entry.
 */
#include "opensdk/chooser/vavarezoappinfoitemfortestenv.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/shadow/kliteboxshadow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextDocument>

namespace {

constexpr int ArrowSide = 16;
constexpr int LeastAddressRoom = 4;
constexpr int FallbackAddressRoom = 100;

/// The texts come from the server, so none may be taken for markup.
QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

} // namespace

VAvarezoAppInfoItemForTestEnv::VAvarezoAppInfoItemForTestEnv(QWidget *parent, const opensdk::AppLaunchInfo &info,
                                                             int mode)
    : QWidget(parent)
    , m_info(info)
    , m_isPackage(mode == FullPackage)
    , m_shadow(new KLiteBoxShadow(this, 0, dp(2), dp(12), QColor(0, 0, 0, 51)))
{
    // Fixed at construction because the enclosing group adds up its rows' heights before they are
    // shown.
    setFixedSize(m_shadow->caculateSize(KLiteStyle::dpiScaledSize(CardSize)));
}

QMargins VAvarezoAppInfoItemForTestEnv::shadowMargins() const
{
    return m_shadow->shadowMargins();
}

void VAvarezoAppInfoItemForTestEnv::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Guards against building the labels again each time the card is shown.
    if (layout())
        return;

    // Must come before createAddressLine(), which measures the room for the address from
    // contentsRect().
    setContentsMargins(dp(9, 6, 10, 6) + shadowMargins());
    auto *lines = new QVBoxLayout;
    lines->addLayout(createVersionLine());
    lines->addSpacing(dp(4));
    lines->addLayout(createAddressLine());

    auto *arrow = new QLabel(this);
    arrow->setFixedSize(dp(ArrowSide, ArrowSide));
    arrow->setStyleSheet("border-image: url(:/right_arrow.svg);");

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->setAlignment(Qt::AlignCenter);
    row->addLayout(lines);
    row->addStretch();
    row->addWidget(arrow, 0, Qt::AlignVCenter);
}

QLayout *VAvarezoAppInfoItemForTestEnv::createVersionLine()
{
    auto *line = new QHBoxLayout;
    line->addWidget(plainLabel((m_isPackage ? tr("Package Version: ") : tr("App Version: ")) + m_info.appver, this));
    line->addSpacing(dp(20));
    line->addWidget(plainLabel(tr("Jssdk Version: ") + m_info.jsver, this));
    line->addStretch();
    return line;
}

QLayout *VAvarezoAppInfoItemForTestEnv::createAddressLine()
{
    QLabel *caption = plainLabel(m_isPackage ? tr("package url: ") : tr("online url: "), this);
    // What the caption and the arrow leave over: 300 pixels of contents, a caption of 80 and an
    // arrow of 16 leave 204.
    int room = contentsRect().width() - caption->sizeHint().width() - dp(ArrowSide);
    // Too little or even negative room would elide the address to almost nothing, so a fixed width
    // is used instead.
    if (room <= dp(LeastAddressRoom))
        room = dp(FallbackAddressRoom);

    const QString address = m_isPackage ? m_info.fullpkg : m_info.url;
    // Cutting in the middle keeps both the start and the end of the address readable; the tooltip
    // has all of it.
    QLabel *value = plainLabel(fontMetrics().elidedText(address, Qt::ElideMiddle, room), this);
    // A tooltip guesses whether its text is markup. An address that could pass for it is escaped
    // first, so it appears literally; others are passed unchanged.
    value->setToolTip(Qt::mightBeRichText(address) ? Qt::convertFromPlainText(address) : address);

    auto *line = new QHBoxLayout;
    line->addWidget(caption);
    line->addWidget(value);
    line->addStretch();
    return line;
}

void VAvarezoAppInfoItemForTestEnv::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    // Drawn before the card, whose background then covers the inner part of the shadow.
    if (m_hovered)
        m_shadow->draw(&painter, rect());

    const QString themeClass = KDrawHelper::getObjectThemeClassName(this);
    // The colour given here is the fallback for a theme that defines none.
    const QColor border = KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Border, QColor(54, 66, 90, 25));
    painter.setPen(QPen(border, dp(1), Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.setBrush(KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Background, Qt::white));
    // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's size on the
    // right and at the bottom, so 100 wide covers 101. The removed margin keeps it inside the
    // card's area.
    painter.drawRect(m_shadow->caculateClientRect(rect()).marginsRemoved(dp(0, 0, 1, 1)));
}

void VAvarezoAppInfoItemForTestEnv::enterEvent(QEvent *)
{
    // Read by paintEvent(), so both hover handlers have to request a repaint.
    m_hovered = true;
    update();
}

void VAvarezoAppInfoItemForTestEnv::leaveEvent(QEvent *)
{
    m_hovered = false;
    update();
}

void VAvarezoAppInfoItemForTestEnv::mousePressEvent(QMouseEvent *event)
{
    // QWidget's own handler ignores the press, which would then go to the parent together with the
    // release. Accepting it brings the release here.
    event->accept();
}

void VAvarezoAppInfoItemForTestEnv::mouseReleaseEvent(QMouseEvent *event)
{
    // Dragging off the widget before letting go cancels the click. Nothing follows the signal,
    // since a listener may close the window in response.
    if (rect().contains(event->pos()))
        emit runApp(m_info);
}
