#include "account/titlebar/ktitlebaruserwidget.h"

#include "account/accountwidgets.h"
#include "account/titlebar/ktitlebarusericonswidget.h"
#include "account/titlebar/kuseravatarwidget.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/skin/kveyskin.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikaccountadapter.h"
#include "tuzlite/skin/kpicture.h"
#include "tuzlite/ui/dp.h"

#include <QHBoxLayout>

namespace {
constexpr int HoverDelayMs = 500;
}

KTitlebarUserWidget::KTitlebarUserWidget(QWidget *parent, KAppRuntimeEnv *env)
    : QWidget(parent)
    , m_env(env)
{
    setSpyName(this, "KTitlebarUserWidget");
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    initUi();

    if (AppFrameWork::IKAccountAdapter *account = env ? env->getAccount() : nullptr)
        account->connectUserStatusChanged(this, SLOT(onUserStatusChanged()));

    m_hoverTimer.setSingleShot(true);
    connect(&m_hoverTimer, &QTimer::timeout, this, &KTitlebarUserWidget::onDelayHoverTimeout);
    if (const KVeySkin *skin = KFrameworkEnv::instance().getSkin())
        connect(skin, &KVeySkin::skinChanged, this, &KTitlebarUserWidget::onSkinChanged);
}

void KTitlebarUserWidget::initUi()
{
    auto *layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->setSpacing(dp(5));
    layout->setContentsMargins({});

    m_avatar = new KUserAvatarWidget(this);
    setSpyName(m_avatar, "KTitlebarUserWidget_lblUserAvatar");
    connect(m_avatar, &KLiteButton::clicked, this, &KTitlebarUserWidget::onActionClicked);
    connect(m_avatar, &KLiteButton::clicked, this, &KTitlebarUserWidget::onUserAvatarClicked);
    connect(m_avatar, &KUserAvatarWidget::hovered, this, &KTitlebarUserWidget::onUserAvatarHovered);
    applySurfaceThemeClass(m_avatar, "KAppTitleBar_Avatar");
    m_avatar->setRuntimeEnv(m_env);
    layout->addWidget(m_avatar, 1);

    m_iconStrip = new KTitlebarUserIconsWidget(this);
    connect(m_iconStrip, &KTitlebarUserIconsWidget::IconClicked, this, &KTitlebarUserWidget::onIconLogoClicked);
    layout->addWidget(m_iconStrip, 1);

    m_operationsButton = new KLiteButton(this);
    setSpyName(m_operationsButton, "KTitlebarUserWidget_btnVipBuy");
    m_operationsButton->setCursor(Qt::PointingHandCursor);
    m_operationsButton->applyThemeClass("KAppTitleBar_Upgrade_VeltoLink");
    m_operationsButton->setContentsMargins({});
    m_operationsButton->hide();
    connect(m_operationsButton, &KLiteButton::clicked, this, &KTitlebarUserWidget::onActionClicked);
    connect(m_operationsButton, &KLiteButton::clicked, this, &KTitlebarUserWidget::onUpgradeClicked);
    layout->addWidget(m_operationsButton, 1);
}

// --- The operations configuration

void KTitlebarUserWidget::applyCorvixConfig(const QVariantMap &config)
{
    m_vipCardMode = config.value(KAppRuntimeEnv::VipCardModeKey).toBool();
    m_avatar->setVipCardMode(m_vipCardMode);
    if (m_vipCardMode) {
        m_storedConfig = config;
        applyMianCard(config);
        return;
    }

    m_iconStrip->setIconList(config.value("icon_list").toList());
    const QString text = config.value("vip_text").toString();
    m_operationsButton->setHidden(text.isEmpty());
    if (text.isEmpty())
        return;
    applySurfaceThemeClass(m_operationsButton, config.value("vip_text_name").toString());
    m_operationsButton->setText(text);
    m_operationsButton->setProperty(ClickMapProperty, config.value("vip_jump_type").toMap());
}

void KTitlebarUserWidget::applyMianCard(const QVariantMap &config)
{
    m_badge = VipCardMaterial(VipCardMaterial::Badge, config);
    m_button = VipCardMaterial(VipCardMaterial::Button, config);
    m_frame = VipCardMaterial(VipCardMaterial::TitlebarFrame, config);
    if (!VipCardMaterial::hasCard(config))
        return;

    if (m_badge.isEmpty())
        m_iconStrip->hide();
    if (m_button.isEmpty())
        m_operationsButton->hide();
    if (m_frame.isEmpty())
        m_avatar->setFrameImage(QImage());
    for (VipCardMaterial *material : {&m_badge, &m_button, &m_frame})
        material->download(m_env, this);
}

void KTitlebarUserWidget::onIconDownlodFinished(const QString &key, const QString &filePath)
{
    if (m_button.takePicture(key, filePath)) {
        showButtonPictures();
    } else if (m_badge.takePicture(key, filePath)) {
        showBadgePictures();
    } else if (m_frame.takePicture(key, filePath)) {
        setFixedHeight(dp(28));
        m_avatar->setFrameImage(KPicture::read(filePath));
    }
}

void KTitlebarUserWidget::showButtonPictures()
{
    const QSize size = dp(64, 24);
    m_operationsButton->setFixedSize(size);
    m_operationsButton->setIconSize(size);
    m_operationsButton->setText(QString());
    m_operationsButton->setIcon(m_button.icon());
    m_operationsButton->setProperty(ClickMapProperty, m_button.clickMap(m_env));
    m_operationsButton->show();
}

void KTitlebarUserWidget::showBadgePictures()
{
    m_iconStrip->setDownloadedIcon(m_badge.icon(), m_badge.clickMap(m_env));
    m_iconStrip->show();
}

void KTitlebarUserWidget::onSkinChanged()
{
    if (m_vipCardMode)
        applyCorvixConfig(m_storedConfig);
}

// --- The account

bool KTitlebarUserWidget::isLoggedIn() const
{
    AppFrameWork::IKAccountAdapter *account = m_env ? m_env->getAccount() : nullptr;
    return account && account->isLogin();
}

void KTitlebarUserWidget::onUserStatusChanged()
{
    if (!m_vipCardMode || !m_env)
        return;
    const bool loggedIn = isLoggedIn();
    m_iconStrip->setVisible(loggedIn && m_badge.hasPictures());
    m_operationsButton->setVisible(loggedIn && m_button.hasPictures());
}

void KTitlebarUserWidget::onUserVipChanged()
{
    onUserStatusChanged();
}

// --- Hovers and clicks

void KTitlebarUserWidget::publish(const QString &name, const QVariantMap &payload)
{
    if (m_env)
        m_env->transferEvent(name, payload);
}

void KTitlebarUserWidget::publishHover(QVariantMap payload)
{
    if (!isLoggedIn())
        return;
    payload.insert("UserAvatar", QVariant::fromValue(this));
    payload.insert("where", mapToGlobal(rect().bottomLeft()));
    publish(AppEvent::UserAvatarHover, payload);
}

void KTitlebarUserWidget::publishOfferClick(const QString &name, const QVariantMap &clickMap)
{
    const QPointer<KTitlebarUserWidget> alive = this;
    publish(name, clickMap);
    if (alive && m_vipCardMode)
        publishHover({{"hide", true}});
}

void KTitlebarUserWidget::enterEvent(QEvent *event)
{
    m_hoverTimer.start(HoverDelayMs);
    QWidget::enterEvent(event);
}

void KTitlebarUserWidget::leaveEvent(QEvent *event)
{
    m_hoverTimer.start(HoverDelayMs);
    QWidget::leaveEvent(event);
}

void KTitlebarUserWidget::onDelayHoverTimeout()
{
    if (m_vipCardMode)
        publishHover({{"isLeave", !containsCursor(this) || !window()->isActiveWindow()}});
}

void KTitlebarUserWidget::onUserAvatarHovered()
{
    if (!m_vipCardMode)
        publishHover();
}

void KTitlebarUserWidget::onUserAvatarClicked()
{
    if (isLoggedIn())
        publishHover();
    else
        publish(AppEvent::UserPanelLoginClicked);
}

void KTitlebarUserWidget::onIconLogoClicked(const QVariantMap &clickMap)
{
    publishOfferClick(AppEvent::VipLogoClicked, clickMap);
}

void KTitlebarUserWidget::onUpgradeClicked()
{
    if (!sender())
        return;
    const QVariantMap clickMap = sender()->property(ClickMapProperty).toMap();
    publishOfferClick(AppEvent::UserPanelBtnUpgrade,
                      completeClickMap(clickMap, "titlebar_upgradeBtn", "titlebar_upgrade"));
}

void KTitlebarUserWidget::onActionClicked()
{
    reportTitlebarClick(m_env, sender());
}

void KTitlebarUserWidget::onExpireClicked()
{
    publish(AppEvent::ExpireClieked);
}

void KTitlebarUserWidget::onVipLogoClicked()
{
    publish(AppEvent::VeltoVipClicked);
}

void KTitlebarUserWidget::onSVipLogoClicked()
{
    publish(AppEvent::SuperVipClicked);
}
