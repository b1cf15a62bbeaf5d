/*
 * Shows a message over the parent by running a fade in, a pause and a fade out, where the fades
 * write m_opacity for paintEvent(). The end of the sequence closes the widget; a toast from
 * showTip() is deleted by that, while one that a caller made can pop up again. Text and type
 * belong before popup(), which takes the size once.
 */
#include "tuzlite/ui/kit/klitetoastwidget.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/shadow/kliteboxshadow.h"

#include <QPainter>
#include <QPauseAnimation>
#include <QSequentialAnimationGroup>
#include <QVariantAnimation>

namespace {

constexpr int FadeTime = 160;
constexpr int StayTime = 2200;
constexpr int Padding = 14;
constexpr int IconSize = 16;
constexpr int EdgeDistance = 12;
constexpr int TextFlags = Qt::AlignVCenter | Qt::TextWordWrap;

} // namespace

KLiteToastWidget::KLiteToastWidget(QWidget *parent)
    : QWidget(parent)
    , m_animation(new QSequentialAnimationGroup(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(KDrawHelper::getFontFromThemeWithDpi("KLiteToastWidget", KDrawHelper::Prop_Text));
    hide();
    setDurations(FadeTime, StayTime, FadeTime);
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
        auto *fade = new QVariantAnimation(m_animation);
        fade->setStartValue(from);
        fade->setEndValue(to);
        fade->setDuration(duration);
        connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &opacity) {
            m_opacity = opacity.toReal();
            update();
        });
    };
    // Deletes the earlier fades and pause, so that a second call replaces the constructor's times
    // instead of adding to them.
    m_animation->clear();
    addFade(0, 1, showUp);
    m_animation->addPause(stay);
    addFade(1, 0, showOff);
}

void KLiteToastWidget::popup(Qt::Alignment alignment)
{
    // Horizontal flags are dropped. Qt::AlignCenter holds neither top nor bottom, so it leaves
    // this empty and the toast is centred vertically.
    const Qt::Alignment vertical = alignment & (Qt::AlignTop | Qt::AlignBottom);
    // A shadow that is a direct child takes up the parent's rim, so its margins are kept free in
    // addition to the edge distance.
    const auto *shadow = parentWidget()->findChild<KLiteBoxShadow *>({}, Qt::FindDirectChildrenOnly);
    const QRect area = parentWidget()->rect() - ((shadow ? shadow->shadowMargins() : QMargins()) + dp(EdgeDistance));
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignHCenter | (vertical ? vertical : Qt::AlignVCenter),
                                    sizeHint(), area));
    show();
    raise();
    // start() alone would not rewind a running animation. Stopping midway does not emit
    // finished(), so the toast is not closed here.
    m_animation->stop();
    m_animation->start();
}

QSize KLiteToastWidget::sizeHint() const
{
    const QMargins padding(textIndent(), dp(10), dp(Padding), dp(10));
    // The width at which the text wraps: a plain toast in a parent 400 px wide has 400 - 24 - 14 -
    // 14 = 348 px at scale 1. The height of 0 passed below sets no limit, since the bounding
    // rectangle may grow past it.
    const int room = parentWidget()->width() - dp(2 * EdgeDistance) - padding.left() - padding.right();
    return fontMetrics().boundingRect(0, 0, room, 0, TextFlags, m_text).size().grownBy(padding);
}

void KLiteToastWidget::paintEvent(QPaintEvent *)
{
    const QString themeClass = KDrawHelper::surfaceThemeClass(this);
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    KDrawHelper::drawPanel(&painter, rect(), themeClass);
    if (m_type != Plain) {
        const QRect iconRect(dp(Padding), (height() - dp(IconSize)) / 2, dp(IconSize), dp(IconSize));
        KDrawHelper::loadIcon(m_type == Success ? "status_success" : "status_warning", this).paint(&painter, iconRect);
    }
    // The text gets one pixel more than sizeHint() measured, as slack for a line that just fits.
    KDrawHelper::drawText(&painter, rect().adjusted(textIndent(), 0, 1 - dp(Padding), 0), TextFlags, m_text, font(),
                          themeClass);
}

int KLiteToastWidget::textIndent() const
{
    // Shared by sizeHint() and paintEvent(), which must agree on it. Plain text starts at 14 dp,
    // text after an icon at 14 + 16 + 8 = 38 dp.
    return dp(m_type == Plain ? Padding : Padding + IconSize + 8);
}
