#include "account/panel/kuserinfopanel.h"

#include "account/accountlayer.h"
#include "account/accountwidgets.h"
#include "account/panel/kuserinfopanestyleoption.h"
#include "account/panel/kuserinfowidget.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/runtimecollaborators.h"
#include "infrastructure/skin/cleansurface.h"
#include "infrastructure/util/kveyutil.h"
#include "tuzlite/account/kdomainmgr.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/telemetry/kdcinfoc.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/shadow/kliteboxshadow.h"

#include <QDeadlineTimer>
#include <QPainter>

// The panel as a window, and its commands. Its content is built in kuserinfopanel_layout.cpp.

namespace {

constexpr int ClientWidth = 239;
constexpr QPoint OffScreen(-1000, -1000);
constexpr int RetryPauseMs = 5000;

} // namespace

KUserInfoPanel::KUserInfoPanel(QWidget *parent, QWidget *anchor, KAppRuntimeEnv *env, bool noBoxShadow)
    : KFrameWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_anchor(anchor)
    , m_env(env)
    , m_metaData(env ? env->metaDataMap() : QVariantMap())
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    if (!noBoxShadow) {
        m_shadow = new KLiteBoxShadow(this, 0, dp(3), dp(25), QColor(0, 0, 0, 58));
        setFixedWidth(m_shadow->caculateSize(dp(ClientWidth, 10)).width());
        m_shadow->initFrame(this);
    }
    connectUserStatusChanged(this, SLOT(onUserLoginStatusChanged()));
    connectUserInfoChanged(this, SLOT(onUserLoginStatusChanged()));
}

KAppRuntimeEnv *KUserInfoPanel::env() const
{
    return m_env;
}

QMargins KUserInfoPanel::shadowMargins() const
{
    return m_shadow ? m_shadow->shadowMargins() : QMargins();
}

QSize KUserInfoPanel::sizeHint() const
{
    // adjustSize() wraps the texts at the hinted width, so that must be the real one.
    return KFrameWidget::sizeHint().expandedTo({minimumWidth(), 0}).boundedTo(maximumSize());
}

void KUserInfoPanel::showAt(const QPoint &where)
{
    const QMargins shadow = shadowMargins();
    showWithinAnchor(where + QPoint(-shadow.left(), dp(8) - shadow.top()), 0);
}

void KUserInfoPanel::showWithinAnchor(QPoint topLeft, int gap)
{
    if (m_anchor) {
        const int rightEdge = m_anchor->mapToGlobal(QPoint(m_anchor->width(), 0)).x();
        if (topLeft.x() + width() > rightEdge)
            topLeft.setX(rightEdge - width() - gap);
    }
    move(topLeft);
    show();

    if (m_env) {
        m_env->collectData("vas_vortal_start", TelemetryFields{{"action", "userpanel_show"}});
        m_env->dcCorvixshow();
    }
}

void KUserInfoPanel::hidePanel()
{
    move(OffScreen);
    hide();
}

void KUserInfoPanel::hideIfCursorOutside()
{
    if (!containsCursor(this))
        hidePanel();
}

void KUserInfoPanel::hideInVipCardMode()
{
    if (m_env && m_env->isVipCardMod())
        hidePanel();
}

void KUserInfoPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBackground(&painter);
    painter.end();
    if (std::exchange(m_adjustOnNextPaint, false))
        adjustSize();
}

void KUserInfoPanel::paintBackground(QPainter *painter)
{
    KUserInfoPaneStyleOption option;
    option.rect = m_shadow ? m_shadow->caculateClientRect(rect()) : rect();
    option.initFromTheme("KUserInfoPane" + themeClassNameForSurface(this), QColor("#4D000000"), QColor("#FFFFFF"));
    option.drawFrame(painter);
}

void KUserInfoPanel::publish(const QString &name, const QVariantMap &payload)
{
    if (m_env)
        m_env->transferEvent(name, payload);
}

void KUserInfoPanel::reportClick(const QString &buttonName)
{
    if (!m_env)
        return;
    const QString type = m_env->isVipCardMod() ? "vipcard" : "privilege";
    m_env->collectData("vas_vortal_newpannel", TelemetryFields{{"button_name", buttonName}, {"type", type}});
}

void KUserInfoPanel::openUserCenter()
{
    const QString ownUrl = metaText("userCenterUrl");
    KVeyUtil::openUrl(ownUrl.isEmpty() ? KDomainMgr::serviceUrl("vip", "/center_page/user_index") : ownUrl);
    hideInVipCardMode();
}

void KUserInfoPanel::onUserCenterClicked()
{
    openUserCenter();
    reportClick("menu_center");
}

void KUserInfoPanel::onUserIconClicked()
{
    openUserCenter();
    reportClick("head");
}

void KUserInfoPanel::onVipPrivilegeClicked()
{
    const QString ownUrl = metaText("privDescUrl");
    KVeyUtil::openUrl(ownUrl.isEmpty() ? KDomainMgr::serviceUrl("vip", "/privilege_page") : ownUrl);
    reportClick("menu_privilege");
}

void KUserInfoPanel::onLogoutClicked()
{
    accountLogout(metaText("loginQrcode"), metaText("loginFrom"));
    reportClick("menu_logout");
}

void KUserInfoPanel::onVipIconClicked(const QVariant &clickMap)
{
    const QPointer<KUserInfoPanel> alive = this;
    publish(AppEvent::VipLogoClicked, completeClickMap(clickMap.toMap(), "userpanel_vipicon", "pane_icon"));
    if (alive)
        hideInVipCardMode();
}

void KUserInfoPanel::onUpgradeBtnClicked()
{
    if (!sender())
        return;
    QVariantMap clickMap = sender()->property(ClickMapProperty).toMap();
    clickMap.insert("mk_key", sender()->property("mk_key").toString());
    publish(AppEvent::UserPanelBtnUpgrade, completeClickMap(clickMap, "userpanel_upgradeBtn", "pane_upgrade"));
}

void KUserInfoPanel::onExcetionRetyClicked()
{
    // One pause for all panels of the process: they ask the same service.
    static QDeadlineTimer pause(0);
    if (!pause.hasExpired())
        return;
    pause.setRemainingTime(RetryPauseMs);
    if (m_env)
        m_env->requestCorvix(true);
}

void KUserInfoPanel::onUserLoginStatusChanged()
{
    if (m_userInfo)
        m_userInfo->updateUserInfo();
}

namespace {

/// The runtime environment's road to the panel, for an app that puts its own widget into it.
bool setUserPanelWidget(KAppRuntimeEnv *env, QWidget *window, QWidget *widget)
{
    auto *panel = window->findChild<KUserInfoPanel *>();
    if (!panel) {
        panel = new KUserInfoPanel(window, window, env, false);
        panel->initLayout();
    }
    return panel->setCustomerWidget(widget);
}

void registerUserPanelWidget()
{
    RuntimeCollaborators::instance().setUserPanelWidget = setUserPanelWidget;
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerUserPanelWidget)
