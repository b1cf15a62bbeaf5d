#include "window/titlebar/kaiupgradevipbtn_tmx.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QPainter>

#include <utility>

namespace {

constexpr char ThemeClass[] = "KAppTitleBar_KAiUpgradeVipBtn_tmx";
constexpr int Padding = 10;

} // namespace

KAiUpgradeVipBtn_tmx::KAiUpgradeVipBtn_tmx(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setFixedHeight(dp(24));
}

void KAiUpgradeVipBtn_tmx::setVisible(bool visible)
{
    // Measuring loads the font, which a button that is never shown does not need.
    if (visible && !std::exchange(m_measured, true))
        setFixedWidth(fontMetrics().horizontalAdvance(text()) + dp(2 * Padding));
    QPushButton::setVisible(visible);
}

void KAiUpgradeVipBtn_tmx::enterEvent(QEvent *event)
{
    announceHover(true);
    QPushButton::enterEvent(event);
}

void KAiUpgradeVipBtn_tmx::leaveEvent(QEvent *event)
{
    announceHover(false);
    QPushButton::leaveEvent(event);
}

void KAiUpgradeVipBtn_tmx::announceHover(bool show)
{
    emit AiUpgradeHover_tmx({{"AiUpgrade", QVariant::fromValue(this)}, {"show", show}});
}

void KAiUpgradeVipBtn_tmx::paintEvent(QPaintEvent *)
{
    const auto gradientPen = [this](const QString &property, qreal penWidth) {
        QLinearGradient base(0, 0, width(), 0);
        base.setColorAt(0, palette().color(QPalette::WindowText)); // for a theme without the gradient
        return QPen(KDrawHelper::getGradientFromTheme(ThemeClass, property, base), penWidth, Qt::SolidLine,
                    Qt::SquareCap, Qt::RoundJoin);
    };

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(KDrawHelper::getColorFromTheme(ThemeClass, "background",
                                                    QColor(KDrawHelper::isDarkSkin() ? "#303339" : "#FFFFFF")));
    const qreal fillRadius = KLiteStyle::dpiScaled(10.0);
    painter.drawRoundedRect(rect(), fillRadius, fillRadius);

    const qreal borderRadius = KLiteStyle::dpiScaled(12.0);
    painter.setPen(gradientPen("border", KLiteStyle::dpiScaled(1.0)));
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), borderRadius, borderRadius);

    painter.setPen(gradientPen("text", 0));
    painter.drawText(rect().adjusted(dp(Padding), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
}
