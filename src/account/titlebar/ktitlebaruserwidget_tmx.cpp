#include "account/titlebar/ktitlebaruserwidget_tmx.h"

#include "account/accountwidgets.h"
#include "account/titlebar/kheaderupgradebutton.h"
#include "account/titlebar/kuseravatarwidget.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikaccountadapter.h"
#include "tuzlite/ui/dp.h"

#include <QHBoxLayout>

KTitlebarUserWidget_tmx::KTitlebarUserWidget_tmx(QWidget *parent, KAppRuntimeEnv *env)
    : QWidget(parent)
    , m_env(env)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(dp(15));
    layout->setContentsMargins({});

    auto *avatar = new KUserAvatarWidget(this);
    connect(avatar, &KLiteButton::clicked, this, &KTitlebarUserWidget_tmx::onActionClicked);
    connect(avatar, &KLiteButton::clicked, this, &KTitlebarUserWidget_tmx::onUserAvatarClicked);
    connect(avatar, &KUserAvatarWidget::hovered, this, &KTitlebarUserWidget_tmx::onUserAvatarHovered);
    connect(avatar, &KUserAvatarWidget::leaved, this, &KTitlebarUserWidget_tmx::onUserAvatarLeaved);
    applySurfaceThemeClass(avatar, "KAppTitleBar_Avatar");
    avatar->setRuntimeEnv(env);
    layout->addWidget(avatar, 1);

    if (!env)
        return;
    if (env->metaDataMap().value("showheaderUpgrade").toBool()) {
        m_upgradeButton = new KHeaderUpgradeButton(this);
        m_upgradeButton->setCsourceBase(env->getAppInfo().appId);
        layout->addWidget(m_upgradeButton, 1);
    }
    onUserStatusChanged();
    env->getAccount()->connectUserStatusChanged(this, SLOT(onUserStatusChanged()));
    env->getAccount()->connectPrivilegeInfoChanged(this, SLOT(onUserVipChanged()));
}

void KTitlebarUserWidget_tmx::onUserStatusChanged()
{
    if (m_env && m_upgradeButton)
        m_upgradeButton->refreshByUserType(m_env->getAccount()->isLogin());
}

void KTitlebarUserWidget_tmx::onUserVipChanged()
{
    onUserStatusChanged();
}

void KTitlebarUserWidget_tmx::onUserAvatarClicked()
{
    if (!m_env)
        return;
    if (m_env->getAccount()->isLogin())
        publishHover(true);
    else
        m_env->transferEvent(AppEvent::UserPanelLoginClicked, {});
}

void KTitlebarUserWidget_tmx::onUserAvatarHovered()
{
    if (wantsHoverEvents())
        publishHover(true);
}

void KTitlebarUserWidget_tmx::onUserAvatarLeaved()
{
    if (wantsHoverEvents())
        publishHover(false);
}

void KTitlebarUserWidget_tmx::onActionClicked()
{
    reportTitlebarClick(m_env, sender());
}

bool KTitlebarUserWidget_tmx::wantsHoverEvents() const
{
    return m_env && (m_env->getAccount()->isLogin() || m_env->metaDataMap().value("userCenterNoLoginShowTmx").toBool());
}

void KTitlebarUserWidget_tmx::publishHover(bool hovered)
{
    const QVariantMap payload{
        {"UserAvatar", QVariant::fromValue(this)},
        {"where", mapToGlobal(rect().bottomLeft())},
        {"hovered", hovered},
    };
    m_env->transferEvent(AppEvent::UserAvatarHover, payload);
}
