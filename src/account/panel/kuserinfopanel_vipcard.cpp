#include "account/panel/kuserinfopanel_vipcard.h"

#include "account/accountwidgets.h"
#include "account/panel/kuserinfopanestyleoption.h"
#include "account/panel/kuserinfowidget_vipcard.h"
#include "account/panel/kuservipcard.h"
#include "account/paysource.h"
#include "account/titlebar/ktitlebaruserwidget.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/skin/cleansurface.h"
#include "infrastructure/skin/kveyskin.h"
#include "infrastructure/util/kveyutil.h"
#include "infrastructure/util/logline.h"
#include "jsapi/kveyjsapi.h"
#include "tuzlite/account/kdomainmgr.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/kit/klitewidget.h"
#include "tuzlite/ui/shadow/kliteshadowborder.h"

#include <QBoxLayout>

namespace {

constexpr int HideDelayMs = 500;
constexpr int EdgeGapInBorders = 5;
constexpr char PrivilegePath[] =
    "/privilege_page?csource=web_vipcenter_${platform}_framepanel_privilege&component=${component}_fpublic_${csource}";

} // namespace

KUserInfoPanel_VipCard::KUserInfoPanel_VipCard(QWidget *parent, QWidget *anchor, KAppRuntimeEnv *env)
    : KUserInfoPanel(parent, anchor, env, true)
{
    // A managed window would take the focus, and the account area takes a hover in an inactive window for a leave.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedWidth(dp(300));

    m_shadowBorder = new KLiteShadowBorder(this);
    m_shadowBorder->setRadius(dp(12));
    m_shadowBorder->setShadowStarterColor(QColor(13, 13, 13));

    m_hideTimer.setInterval(HideDelayMs);
    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &KUserInfoPanel_VipCard::onDelayTimeout);
    if (env)
        connect(env, &KAppRuntimeEnv::sendContainerEvent, this, &KUserInfoPanel_VipCard::onRecContainerEvent);
}

void KUserInfoPanel_VipCard::buildLayout()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(dp(0, 12, 0, 12));
    layout->setSpacing(0);
    layout->addWidget(createUserInfoWidget(this));
    layout->addSpacing(dp(12));

    auto *card = new KUserVipCard(this, env());
    connect(card, &KUserVipCard::defaultVipCardClicked, this, &KUserInfoPanel_VipCard::onVipPrivilegeClicked);
    layout->addWidget(card);
    layout->addSpacing(dp(4));

    createButtons(this, layout);
    layout->addStretch();
}

QWidget *KUserInfoPanel_VipCard::createUserInfoWidget(QWidget *parent)
{
    return adoptUserInfoWidget(new KUserInfoWidget_VipCard(parent, env()), 48);
}

void KUserInfoPanel_VipCard::createButtons(QWidget *parent, QBoxLayout *layout)
{
    if (KVeySkin *skin = KFrameworkEnv::instance().getSkin())
        skin->applyThemeClass(this, "Default_IconColor");

    auto *group = new KLiteWidget(parent);
    applySurfaceThemeClass(group, "KUserInfoPanel_VipCard_BtnGroupWidget");
    group->setFixedWidth(dp(276));
    layout->addWidget(group, 0, Qt::AlignHCenter);

    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(dp(8, 8, 8, 8));
    column->setSpacing(dp(4));
    const auto addButton = [&](Command command, const char *icon, int height) {
        KLiteButton *button =
            createCommandButton(group, command, loadThemedIcon(icon, this), "KAppTitleBar_VipCard_GeneralBtn");
        button->setCursor(Qt::PointingHandCursor);
        button->setContentsMargins(dp(8, 0, 0, 0));
        button->setFixedHeight(dp(height));
        button->setSpacing(dp(8));
        column->addWidget(button);
    };
    addButton(Command::UserCenter, "people_single", 32);
    addButton(Command::Privilege, "diamond", 32);
    addButton(Command::Logout, "exit_two", 30);
}

void KUserInfoPanel_VipCard::paintBackground(QPainter *painter)
{
    KUserInfoPaneStyleOption option;
    option.rect = rect();
    option.initFromTheme("KUserInfoPane_VipCard" + themeClassNameForSurface(this), QColor("#4D000000"),
                         QColor("#F0F0F0"));
    option.drawFrame(painter);
}

void KUserInfoPanel_VipCard::showAt(const QPoint &where)
{
    // Read here, because the skin may have changed since the last time.
    const QString palette = "CommonThemePalette" + themeClassNameForSurface(this);
    m_shadowBorder->setActiveBorderColor(KDrawHelper::getColorFromTheme(palette, "mrw-color-line-regular"));
    showWithinAnchor(where + QPoint(0, dp(8)), EdgeGapInBorders * m_shadowBorder->borderThickness());
}

void KUserInfoPanel_VipCard::applyCorvixConfig(const QVariantMap &config)
{
    userInfoWidget()->applyCorvixConfig(config);
    adjustSize();
}

void KUserInfoPanel_VipCard::onLogoutClicked()
{
    hidePanel();
    KUserInfoPanel::onLogoutClicked();
}

void KUserInfoPanel_VipCard::onVipPrivilegeClicked()
{
    QString url = metaText("privDescUrl");
    if (url.isEmpty() && env())
        url = expandOperationsLink(KDomainMgr::serviceUrl("vip", PrivilegePath), *env());
    KVeyUtil::openUrl(url);
    hidePanel();
    reportClick("menu_privilege");
}

void KUserInfoPanel_VipCard::onRecContainerEvent(const QString &name)
{
    constexpr char Where[] = "KUserInfoPanel_VipCard::onRecContainerEvent";
    if (name.isEmpty())
        logInfo(Where, "event name is empty");
    else if (name.compare("Leave", Qt::CaseInsensitive) == 0)
        m_hideTimer.start();
    else if (name.compare("Hide", Qt::CaseInsensitive) == 0)
        hidePanel();
    else
        logInfo(Where, QString("unknow event name: %1").arg(name));
}

void KUserInfoPanel_VipCard::leaveEvent(QEvent *event)
{
    m_hideTimer.start();
    KUserInfoPanel::leaveEvent(event);
}

void KUserInfoPanel_VipCard::onDelayTimeout()
{
    const QWidget *window = env() ? env()->containerWidget() : nullptr;
    const auto *accountArea = window ? window->findChild<KTitlebarUserWidget *>() : nullptr;
    if (!accountArea || !containsCursor(accountArea))
        hideIfCursorOutside();
}

void KUserInfoPanel_VipCard::hideEvent(QHideEvent *event)
{
    if (KVeyJsApi *api = env() ? env()->api() : nullptr)
        api->broadcastEvent(PageEvent::UserPanelHide, "KUserInfoPanel_VipCard");
    KUserInfoPanel::hideEvent(event);
}
