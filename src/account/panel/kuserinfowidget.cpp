#include "account/panel/kuserinfowidget.h"

#include "account/accountlayer.h"
#include "account/accountwidgets.h"
#include "account/panel/kuseravatarbutton.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kit/klitelabel.h"

#include <QBoxLayout>
#include <QStackedWidget>

void KUserInfoWidget::initUi()
{
    buildRow(dp(18), 8, dp(41, 41), dp(41, 41));
}

void KUserInfoWidget::buildRow(int leftMargin, int spacing, const QSize &avatarSize, const QSize &pictureSize)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(leftMargin, 0, 0, 0);
    layout->setSpacing(spacing);

    m_avatar = new KUserAvatarButton(this);
    setSpyName(m_avatar, "KUserInfoWidget_userAvatar");
    m_avatar->setFixedSize(avatarSize);
    m_avatar->setIconSize(pictureSize);
    connect(m_avatar, &KLiteButton::clicked, this, &KUserInfoWidget::UserIconClicked);
    layout->addWidget(m_avatar);
    layout->addWidget(createInfoContainer(this));
    updateUserInfo();
}

KLiteLabel *KUserInfoWidget::createNameLabel(QWidget *parent, const QString &themeClass, int height)
{
    m_name = new KLiteLabel(parent);
    setSpyName(m_name, "KUserInfoWidget_nameInfo");
    m_name->applyThemeClass(themeClass);
    m_name->setFixedHeight(height);
    return m_name;
}

QWidget *KUserInfoWidget::createInfoContainer(QWidget *parent)
{
    auto *container = new QWidget(parent);
    container->setObjectName("Infocontainer");
    container->setFixedHeight(dp(44));

    m_stack = new QStackedWidget(container);
    m_badgeRow = createSkuContainer(m_stack, {});
    m_vipLine = new KLiteLabel(m_stack);
    setSpyName(m_vipLine, "KUserInfoWidget_lbluserVipInfo");
    m_vipLine->applyThemeClass("KUserPanelUserVipInfoLable");
    m_vipLine->setFixedHeight(dp(16));
    m_stack->addWidget(m_badgeRow);
    m_stack->addWidget(m_vipLine);
    m_stack->setFixedHeight(dp(16));

    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    layout->addStretch();
    layout->addWidget(createNameLabel(container, "KUserInfoWidget_Name", dp(16)));
    layout->addWidget(m_stack);
    layout->addStretch();
    return container;
}

QWidget *KUserInfoWidget::createSkuContainer(QWidget *parent, const QVariantList &items)
{
    auto *container = new QWidget(parent);
    container->setObjectName("SKUcontainer");
    container->setFixedHeight(dp(16));

    auto *layout = new QHBoxLayout(container);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignLeft);
    for (const QVariant &item : items) {
        KLiteButton *badge = createBadge(container, item.toMap());
        connectBadge(badge);
        layout->addWidget(badge);
    }
    return container;
}

void KUserInfoWidget::connectBadge(KLiteButton *badge)
{
    connect(badge, &KLiteButton::clicked, this,
            [this, badge] { emit VipLogoClicked(badge->property(ClickMapProperty)); });
}

void KUserInfoWidget::applyCorvixConfig(const QVariantMap &config)
{
    if (config.contains("icon_list")) {
        discardWidget(m_badgeRow);
        m_badgeRow = createSkuContainer(m_stack, config.value("icon_list").toList());
        m_stack->addWidget(m_badgeRow);
        m_stack->setCurrentWidget(m_badgeRow);
    } else {
        m_vipLine->setText(config.value("hover_text").toString().trimmed());
        m_stack->setCurrentWidget(m_vipLine);
    }
}

void KUserInfoWidget::updateUserInfo()
{
    m_avatar->setIcon(avatarIcon(fillAccountUserInfo()));
    m_name->setText(userDisplayName(true));
}
