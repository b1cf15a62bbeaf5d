/*
 * Shows a small card beside its anchor after a delay, and takes it down by polling the pointer.
 * delayShow() starts the one-shot show timer; showNow() places the card and starts the repeating
 * hide timer, whose ticks hide it once the pointer is over neither the card nor the anchor.
 * setContent() fixes the size that showNow() aligns by, so it belongs before the first show.
 */
#include "tuzlite/operations/khovercard.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/kit/klitelabel.h"

#include <QCursor>
#include <QVBoxLayout>

namespace {

constexpr int ShowDelayMs = 200;
constexpr int HideDelayMs = 500;
constexpr int Width = 260;
constexpr int AnchorGap = 8;

bool isUnderPointer(const QWidget *widget)
{
    return widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}

} // namespace

KHoverCard::KHoverCard(QWidget *anchor, Placement placement)
    : KLiteWidget(anchor)
    , m_placement(placement)
    , m_title(new KLiteLabel(this))
    , m_text(new KLiteLabel(this))
    , m_button(new KLiteButton(this, KLiteThemeSupports::Medium))
{
    // Makes the card a window of its own although the anchor is its parent, so move() takes screen
    // coordinates.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground, KDrawHelper::hasCompositor());
    applyThemeClass("KHoverCard");
    m_title->applyThemeClass("KHoverCard_Title");
    m_text->applyThemeClass("KLiteLabel_Secondary");
    m_text->setWordWrap(true);
    m_button->applyThemeClass("KLiteButton_Text_Major");
    m_button->setCursor(Qt::PointingHandCursor);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(dp(16, 16, 16, 16));
    layout->setSpacing(dp(6));
    layout->addWidget(m_title);
    layout->addWidget(m_text);
    layout->addSpacing(dp(6));
    layout->addWidget(m_button);

    m_showTimer.setSingleShot(true);
    connect(&m_showTimer, &QTimer::timeout, this, &KHoverCard::showNow);
    connect(&m_hideTimer, &QTimer::timeout, this, &KHoverCard::hideUnlessHovered);
    connect(m_button, &KLiteButton::clicked, this, [this] {
        hide();
        emit activated();
    });
}

void KHoverCard::setContent(const QString &title, const QString &text, const QString &buttonText)
{
    m_title->setText(title);
    m_text->setText(text);
    m_button->setText(buttonText);
    // Comes after the texts, since the height follows from how they wrap at this width.
    setFixedSize(dp(Width), layout()->totalHeightForWidth(dp(Width)));
}

void KHoverCard::delayShow(bool)
{
    if (!isVisible())
        m_showTimer.start(ShowDelayMs);
}

void KHoverCard::delayHide(bool)
{
    // A pointer that leaves before the show delay is over never brings up the card.
    m_showTimer.stop();
    if (isVisible())
        m_hideTimer.start(HideDelayMs);
}

void KHoverCard::showNow()
{
    if (m_placement == Placement::BelowAnchor) {
        const QWidget *anchor = parentWidget();
        // Lines up the right edges: an anchor 100 wide and a card 260 wide give x = -160, so the
        // card reaches out to the left.
        move(anchor->mapToGlobal(QPoint(anchor->width() - width(), anchor->height() + dp(AnchorGap))));
    }
    show();
    // Started with the card, so it also goes away when delayHide() is never called.
    m_hideTimer.start(HideDelayMs);
}

void KHoverCard::hideUnlessHovered()
{
    // The timer keeps running, so the pointer is looked at again after another interval.
    if (isVisible() && (isUnderPointer(this) || isUnderPointer(parentWidget())))
        return;
    m_hideTimer.stop();
    hide();
}
