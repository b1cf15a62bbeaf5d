#include "account/titlebar/kuseravatarwidget.h"

#include "account/accountwidgets.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/skin/cleansurface.h"
#include "tuzlite/appframework/ikaccountadapter.h"
#include "tuzlite/ui/dp.h"

#include <QEvent>
#include <QPainter>

KUserAvatarWidget::KUserAvatarWidget(QWidget *parent)
    : KLiteButton(parent)
{
    setProperty(ReportNameProperty, "avatar");
}

void KUserAvatarWidget::setRuntimeEnv(KAppRuntimeEnv *env)
{
    if (!env)
        return;
    m_env = env;
    if (AppFrameWork::IKAccountAdapter *account = env->getAccount()) {
        account->connectUserStatusChanged(this, SLOT(onLoginStatusChanged()));
        account->connectUserInfoChanged(this, SLOT(onUserInfoChanged()));
    }
    setCursor(Qt::PointingHandCursor);
    setIconSize(dp(24, 24));
    updateState();
}

void KUserAvatarWidget::setVipCardMode(bool on)
{
    m_vipCardMode = on;
    update();
}

void KUserAvatarWidget::setFrameImage(const QImage &image)
{
    m_frameImage = image;
    if (!image.isNull()) {
        setFixedHeight(dp(28));
        setIconSize(dp(28, 28));
    }
    updateState();
}

void KUserAvatarWidget::onLoginStatusChanged()
{
    updateState();
}

void KUserAvatarWidget::onUserInfoChanged()
{
    updateState();
}

void KUserAvatarWidget::updateState()
{
    AppFrameWork::IKAccountAdapter *account = m_env ? m_env->getAccount() : nullptr;
    if (!account)
        return;

    m_loggedIn = account->isLogin();
    if (m_loggedIn) {
        setText(QString());
        setIcon(avatarIcon(account->getUserInfo()));
        setContentsMargins(m_frameImage.isNull() ? dp(0, 4, 0, 4) : QMargins());
    } else {
        setText(tr("Please Login"));
        setIcon(loadThemedIcon("window_title_unlogin", this));
        setContentsMargins(dp(4, 4, 4, 4));
    }
    setProperty(ReportNameProperty, m_loggedIn ? "avatar" : "login");
    resize(sizeHint());
    updateGeometry();
}

bool KUserAvatarWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip)
        emit hovered();
    else if (event->type() == QEvent::Leave)
        emit leaved();
    return KLiteButton::event(event);
}

void KUserAvatarWidget::drawBackground(QPainter *painter, const QStyleOptionButton *option, const QRect &rect) const
{
    if (!m_loggedIn)
        KLiteButton::drawBackground(painter, option, rect);
    else if (!m_frameImage.isNull())
        drawAvatarFrame(painter, rect, m_frameImage);
}

void KUserAvatarWidget::drawIcon(QPainter *painter, const QStyleOptionButton *option, const QRect &rect) const
{
    if (!m_loggedIn)
        return KLiteButton::drawIcon(painter, option, rect);
    if (!rect.isValid() || option->icon.isNull())
        return;

    const bool framed = !m_frameImage.isNull();
    const QRect picture = rect - dp(2, 2, 2, 2) * (framed ? 2 : 1);
    const QPen ring = avatarRingPen(themeClassName(), 1, framed || m_vipCardMode);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(ring);
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(picture + (QMargins() + ring.width()));
    painter->setPen(Qt::NoPen);
    painter->setBrush(avatarBrush(option->icon, picture, devicePixelRatioF()));
    painter->drawEllipse(picture);
    painter->restore();
}
