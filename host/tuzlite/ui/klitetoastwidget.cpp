/*
 * Shows a short message over a parent widget that fades in, stays, fades out and then closes.
 * showTip() creates a toast that is deleted on closing, fills it in and calls popup(), which
 * sizes, places and shows it and starts the animation. The animation drives m_opacity, which
 * paintEvent() sets on its painter. Text and type must be set before popup(), because the size is
 * taken there once and the setters only repaint.
 */
#include "tuzlite/ui/klitetoastwidget.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kliteboxshadow.h"

#include <QPainter>
#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

namespace {

constexpr int kFadeTime = 160;
constexpr int kStayTime = 2200;
constexpr int kPadding = 14;
constexpr int kIconSize = 16;
constexpr int kEdgeDistance = 12;
constexpr int kTextFlags = Qt::AlignVCenter | Qt::TextWordWrap;

} // namespace

KLiteToastWidget::KLiteToastWidget(QWidget *parent)
    : QWidget(parent)
    , m_animation(new QSequentialAnimationGroup(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(KDrawHelper::getFontFromThemeWithDpi("KLiteToastWidget", KDrawHelper::Prop_Text));
    // An explicit hide keeps a parent that is shown later from showing the toast along with it.
    hide();
    // The default life is 160 + 2200 + 160 = 2520 ms; then the group finishes and the toast
    // closes.
    setDurations(kFadeTime, kStayTime, kFadeTime);
    connect(m_animation, &QAbstractAnimation::finished, this, &QWidget::close);
}

void KLiteToastWidget::showTip(QWidget *parent, const QString &text, MessageType type, Qt::Alignment alignment)
{
    if (!parent)
        return;
    auto *toast = new KLiteToastWidget(parent);
    toast->setAttribute(Qt::WA_DeleteOnClose);
    toast->setDefaultText(text);
    toast->setMessageType(type);
    toast->popup(alignment);
}

void KLiteToastWidget::setDefaultText(const QString &text)
{
    m_text = text;
    update();
}

void KLiteToastWidget::setMessageType(MessageType type)
{
    m_type = type;
    update();
}

void KLiteToastWidget::setDurations(int showUp, int stay, int showOff)
{
    const auto addFade = [this](qreal from, qreal to, int duration) {
        // The group as parent also appends the animation to its sequence, so the order of creation
        // is the order of play.
        auto *fade = new QVariantAnimation(m_animation);
        fade->setStartValue(from);
        fade->setEndValue(to);
        fade->setDuration(duration);
        connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &opacity) {
            m_opacity = opacity.toReal();
            update();
        });
    };
    // Deletes the steps of an earlier call, the constructor's included; the new ones would
    // otherwise play after them.
    m_animation->clear();
    addFade(0, 1, showUp);
    m_animation->addPause(stay);
    addFade(1, 0, showOff);
}

void KLiteToastWidget::popup(Qt::Alignment alignment)
{
    // Horizontal flags are ignored: the toast is centred across, and also in height when neither
    // top nor bottom is given.
    const Qt::Alignment vertical = alignment & (Qt::AlignTop | Qt::AlignBottom);
    const auto *shadow = parentWidget()->findChild<KLiteBoxShadow *>({}, Qt::FindDirectChildrenOnly);
    const QRect area = parentWidget()->rect() - ((shadow ? shadow->shadowMargins() : QMargins()) + dp(kEdgeDistance));
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignHCenter | (vertical ? vertical : Qt::AlignVCenter),
                                    sizeHint(), area));
    show();
    raise();
    // start() does nothing on a running animation, so a repeated popup() needs the stop. Stopping
    // midway does not emit finished, so the toast stays open.
    m_animation->stop();
    m_animation->start();
}

QSize KLiteToastWidget::sizeHint() const
{
    const QMargins padding(textIndent(), dp(10), dp(kPadding), dp(10));
    // The width left for text before it wraps. If dp() changes nothing, a plain toast in a parent
    // 400 wide gets 400 - 24 - 14 - 14 = 348.
    const int room = parentWidget()->width() - dp(2 * kEdgeDistance) - padding.left() - padding.right();
    return fontMetrics().boundingRect(0, 0, room, 0, kTextFlags, m_text).size().grownBy(padding);
}

void KLiteToastWidget::paintEvent(QPaintEvent *)
{
    const QString themeClass = KDrawHelper::surfaceThemeClass(this);
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    KDrawHelper::drawPanel(&painter, rect(), themeClass);
    if (m_type != Plain) {
        const QRect iconRect(dp(kPadding), (height() - dp(kIconSize)) / 2, dp(kIconSize), dp(kIconSize));
        KDrawHelper::loadIcon(m_type == Success ? "status_success" : "status_warning", this).paint(&painter, iconRect);
    }
    // One pixel wider than the text measured by sizeHint(), which leaves some slack before a line
    // would wrap again.
    KDrawHelper::drawText(&painter, rect().adjusted(textIndent(), 0, 1 - dp(kPadding), 0), kTextFlags, m_text, font(),
                          themeClass);
}

int KLiteToastWidget::textIndent() const
{
    return dp(m_type == Plain ? kPadding : kPadding + kIconSize + 8);
}
