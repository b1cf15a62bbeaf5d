#include "account/tmx/kuseravatar_tmx.h"

#include "account/accountlayer.h"
#include "account/accountwidgets.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QPainter>

KUserAvatar_tmx::KUserAvatar_tmx(QObject *parent)
    : KFrameAction(parent)
{
    applyState();
    connectUserStatusChanged(this, SLOT(onLoginStatusChanged()));
}

void KUserAvatar_tmx::applyState()
{
    const bool signedIn = m_state == SignedIn;
    setSize(dp(signedIn ? 24 : 72, 24));
    setCursor(signedIn ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setProperty(ReportNameProperty, signedIn ? "avatar" : "login");
}

void KUserAvatar_tmx::onLoginStatusChanged()
{
    const LoginState oldState = std::exchange(m_state, isAccountLoggedIn() ? SignedIn : SignedOut);
    if (oldState == m_state)
        return;
    applyState();
    emit loginStateChanged(oldState, m_state);
}

void KUserAvatar_tmx::onAutoLogin(bool)
{
    onLoginStatusChanged();
}

void KUserAvatar_tmx::initStyleOption(KStyleOptionAction *option) const
{
    KFrameAction::initStyleOption(option);
    option->icon =
        m_state == SignedIn ? avatarIcon(fillAccountUserInfo()) : KDrawHelper::loadIcon("window_title_unlogin", this);
    option->iconSize = dp(24, 24);
    option->text = tr("login");
}

void KUserAvatar_tmx::draw(QPainter *painter, const KStyleOptionAction *option)
{
    if (m_state != SignedIn)
        return KFrameAction::draw(painter, option);

    KStyleOptionAction look;
    initStyleOption(&look);
    const QString themeClass = KDrawHelper::surfaceThemeClass(this);
    const QColor color = KDrawHelper::getColorFromTheme(themeClass, KDrawHelper::Prop_Border, borderColor());
    const int width = dp(KDrawHelper::getHintFromTheme(themeClass, KDrawHelper::Prop_Border, borderWidth()));
    const QRect picture = option->rect - dp(2, 2, 2, 2);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(picture + (QMargins() + width));
    painter->setPen(Qt::NoPen);
    painter->setBrush(avatarBrush(look.icon, picture, painter->device()->devicePixelRatioF()));
    painter->drawEllipse(picture);
    painter->restore();
}
