#include "account/titlebar/vipstatuswidgets.h"

#include "account/accountlayer.h"
#include "infrastructure/runtime/kappruntimeenv.h"

#include <QEvent>

namespace {

bool sellsMemberships(KAppRuntimeEnv *env)
{
    return env && isAccountLoggedIn() && !env->metaDataMap().value("nonVipApp").toBool();
}

} // namespace

KVipIconWidget::KVipIconWidget(QWidget *parent, KAppRuntimeEnv *env, int vipType)
    : KLiteButton(parent)
    , m_env(env)
    , m_vipType(vipType)
{
    connectUserStatusChanged(this, SLOT(onUserStatusChanged()));
    onUserStatusChanged();
}

void KVipIconWidget::onUserStatusChanged()
{
    const bool shown = sellsMemberships(m_env);
    if (shown)
        setIcon(vipMemberIcon(m_vipType, isVipOfType(m_vipType)));
    setVisible(shown);
}

KUpgradeVipWidget::KUpgradeVipWidget(QWidget *parent, KAppRuntimeEnv *env)
    : KLiteButton(parent)
    , m_env(env)
{
    connectUserStatusChanged(this, SLOT(onUserStatusChanged()));
    onUserStatusChanged();
}

void KUpgradeVipWidget::onUserStatusChanged()
{
    setVisible(sellsMemberships(m_env) && !m_env->metaDataMap().value("noUpgradeVipWidget").toBool() && !isAnyVip());
}

KVipExpireWidget::KVipExpireWidget(QWidget *parent, KAppRuntimeEnv *env)
    : KLiteButton(parent)
    , m_env(env)
{
    connectUserStatusChanged(this, SLOT(onUserStatusChanged()));
    onUserStatusChanged();
}

bool KVipExpireWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip)
        emit hovered();
    return KLiteButton::event(event);
}

void KVipExpireWidget::onUserStatusChanged()
{
    setVisible(m_env && isAnyVip() && isVipExpiringSoon());
}
