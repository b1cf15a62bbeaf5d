#include "account/panel/kuserinfowidget_vipcard.h"

#include "account/accountlayer.h"
#include "account/accountwidgets.h"
#include "account/panel/kuseravatarbutton.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/skin/kveyskin.h"
#include "tuzlite/skin/kpicture.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kit/klitelabel.h"

#include <QBoxLayout>

KUserInfoWidget_VipCard::KUserInfoWidget_VipCard(QWidget *parent, KAppRuntimeEnv *env)
    : KUserInfoWidget(parent)
    , m_env(env)
{
}

void KUserInfoWidget_VipCard::initUi()
{
    buildRow(dp(12), dp(6), dp(48, 48), dp(40, 40));
    if (const KVeySkin *skin = KFrameworkEnv::instance().getSkin())
        connect(skin, &KVeySkin::skinChanged, this, &KUserInfoWidget_VipCard::onSkinChanged);
}

QWidget *KUserInfoWidget_VipCard::createInfoContainer(QWidget *parent)
{
    auto *container = new QWidget(parent);
    container->setObjectName("Infocontainer");
    container->setFixedHeight(dp(48));

    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(dp(6));
    nameRow->addWidget(createNameLabel(container, "KUserInfoWidget_VipCard_Name", dp(22)));
    nameRow->addWidget(createSkuContainer(container, {}));
    nameRow->addStretch();

    m_accountId = new KLiteLabel(container);
    setSpyName(m_accountId, "KUserInfoWidget_accountId");
    m_accountId->applyThemeClass("KUserInfoWidget_VipCard_AccountId");

    auto *layout = new QVBoxLayout(container);
    layout->setContentsMargins({});
    layout->setSpacing(dp(2));
    layout->addStretch();
    layout->addLayout(nameRow);
    layout->addWidget(m_accountId);
    layout->addStretch();
    return container;
}

QWidget *KUserInfoWidget_VipCard::createSkuContainer(QWidget *parent, const QVariantList &)
{
    m_badgeButton = createBadge(parent);
    m_badgeButton->setCursor(Qt::ArrowCursor);
    connectBadge(m_badgeButton);
    return m_badgeButton;
}

void KUserInfoWidget_VipCard::updateUserInfo()
{
    KUserInfoWidget::updateUserInfo();
    const AccountUserInfo user = fillAccountUserInfo();
    m_accountId->setText((user.isCompanyAccount() ? tr("company account ID: ") : tr("personal account ID: "))
                         + user.userId);
}

void KUserInfoWidget_VipCard::applyCorvixConfig(const QVariantMap &config)
{
    m_config = config;
    avatar()->setVipRing(true);
    if (!VipCardMaterial::hasCard(config))
        return;

    m_badge = VipCardMaterial(VipCardMaterial::Badge, config);
    m_ring = VipCardMaterial(VipCardMaterial::PanelRing, config);
    m_badgeButton->setHidden(m_badge.isEmpty());
    if (m_ring.isEmpty())
        avatar()->setRingImage(QImage());
    m_badge.download(m_env, this);
    m_ring.download(m_env, this);
}

void KUserInfoWidget_VipCard::onIconDownlodFinished(const QString &key, const QString &filePath)
{
    if (m_badge.takePicture(key, filePath)) {
        m_badgeButton->setIcon(m_badge.icon());
        m_badgeButton->setCursor(Qt::PointingHandCursor);
        m_badgeButton->setProperty(ClickMapProperty, m_badge.clickMap(m_env));
    } else if (m_ring.takePicture(key, filePath)) {
        avatar()->setRingImage(KPicture::read(filePath));
    }
}

void KUserInfoWidget_VipCard::onSkinChanged()
{
    applyCorvixConfig(m_config);
}
