#include "tuzlite/ui/frame/kframeaction.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QWidget>

KFrameAction::KFrameAction(QObject *parent)
    : KFrameAction({}, {}, parent)
{
}

KFrameAction::KFrameAction(const QIcon &icon, const QString &text, QObject *parent)
    : QAction(icon, text, parent)
    , m_iconSize(dp(16, 16))
{
    connect(this, &QAction::changed, this, &KFrameAction::updateParent);
}

void KFrameAction::setState(QStyle::StateFlag flag, bool on)
{
    if (m_state.testFlag(flag) == on)
        return;
    m_state.setFlag(flag, on);
    updateParent();
}

void KFrameAction::draw(QPainter *painter, const KStyleOptionAction *option)
{
    if (!isVisible())
        return;
    KStyleOptionAction own;
    initStyleOption(&own);
    const QString themeClass =
        KDrawHelper::knownThemeClass(this, KDrawHelper::findObjectThemeClassName(this), "KFrameAction");
    if (m_drawBackground)
        KDrawHelper::drawPanel(painter, option->rect, themeClass, &own);

    QRect content = option->rect - m_margins;
    if (!own.icon.isNull()) {
        const Qt::Alignment side = own.text.isEmpty() ? Qt::AlignHCenter : Qt::AlignLeft;
        const QRect iconRect = QStyle::alignedRect(Qt::LeftToRight, side | Qt::AlignVCenter, own.iconSize, content);
        const QColor color = KDrawHelper::getStateColor(themeClass, KDrawHelper::Prop_Icon, &own);
        KDrawHelper::drawIcon(painter, iconRect, KDrawHelper::tintedIcon(own.icon, color), &own);
        content.setLeft(iconRect.right() + 1 + m_spacing);
    }
    KDrawHelper::drawText(painter, content, Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine, own.text,
                          KDrawHelper::getFontFromThemeWithDpi(themeClass, KDrawHelper::Prop_Text, font()), themeClass,
                          &own, Qt::ElideRight);
}

void KFrameAction::paint(QPainter *painter)
{
    KStyleOptionAction option;
    initStyleOption(&option);
    draw(painter, &option);
}

void KFrameAction::initStyleOption(KStyleOptionAction *option) const
{
    option->rect = m_rect;
    option->state = m_state;
    option->state.setFlag(QStyle::State_Enabled, isEnabled());
    option->text = text();
    option->icon = icon();
    option->iconSize = m_iconSize;
    option->borderColor = m_borderColor;
    option->borderWidth = m_borderWidth;
}

void KFrameAction::updateParent()
{
    if (auto *widget = qobject_cast<QWidget *>(parent()))
        widget->update();
}

KLabelAction::KLabelAction(const QString &text, QObject *parent)
    : KFrameAction({}, text, parent)
{
    setDrawBackground(false);
}
