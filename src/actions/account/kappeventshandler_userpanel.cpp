// Part of KAppEventsHandler: the user panel's receivers: hovers on the avatar and the upgrade button, the login click.

#include "account/accountlayer.h"
#include "account/accountwidgets.h"
#include "account/panel/kuserinfopanel_vipcard.h"
#include "account/tmx/kuserinfopane_tmx.h"
#include "infrastructure/runtime/kappeventshandler.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "tuzlite/appframework/ikappmetadata.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "tuzlite/operations/koperationstrategyproxy.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "vorn/config/cmvx.h"

// The built-in receivers that open the user panels and the other pop-ups of the title bar.

namespace {

template <typename Widget>
Widget *directChild(const QWidget *parent)
{
    return parent->findChild<Widget *>(QString(), Qt::FindDirectChildrenOnly);
}

QWidget *toWidget(const QVariant &value)
{
    return qobject_cast<QWidget *>(value.value<QObject *>());
}

template <typename Panel>
Panel *userPanel(QWidget *window, KAppRuntimeEnv *env)
{
    auto *panel = directChild<Panel>(window);
    if (!panel) {
        panel = new Panel(window, window, env);
        panel->initLayout();
        panel->applyCorvixConfig(env->corvixValue());
    }
    return panel;
}

KOperationStrategyProxy *strategyProxy()
{
    KCoreApplication *application = KCoreApplication::instance();
    return application ? application->operationStrategyProxy() : nullptr;
}

/// Null when the host has no such pop-up.
QWidget *hostPopup(KOperationStrategyProxy::MessageType type, QWidget *anchor, const QVariantMap &request)
{
    KOperationStrategyProxy *proxy = strategyProxy();
    QWidget *popup = nullptr;
    const bool made =
        proxy
        && proxy->Invoke(type, Q_RETURN_ARG(QWidget *, popup), Q_ARG(QWidget *, anchor), Q_ARG(QVariantMap, request));
    return made ? popup : nullptr;
}

void showHostUserCenter(QWidget *area, const QPoint &where, const QString &appId)
{
    QWidget *popup = hostPopup(KOperationStrategyProxy::UserCenterPopup, area, {{"from", appId}});
    if (!popup)
        return;
    popup->setProperty("detailSource", QString("|detailLoginSrc:%1").arg(appId));
    popup->move(where + QPoint(area->width() - popup->width(), dp(4)));
    QMetaObject::invokeMethod(popup, "delayShow", Qt::DirectConnection, Q_ARG(bool, KDrawHelper::isDarkSkin()));
}

} // namespace

void KAppEventsHandler::onUserAvatarHover(const QVariantMap &payload)
{
    if (vorn::cmvx::isTmxVersion())
        return onUserAvatarHover_tmx(payload);
    if (!m_containerWidget || m_runtimeEnv->metaDataMap().value("noUserInfoPane").toBool())
        return;

    const QPoint where = payload.value("where").toPoint();
    if (!m_runtimeEnv->isVipCardMod())
        return userPanel<KUserInfoPanel>(m_containerWidget, m_runtimeEnv)->showAt(where);

    // The card is a web page: the pointer's brushing past the avatar must not start a browser only to hide it.
    const bool hide = payload.value("hide").toBool();
    if (hide || payload.value("isLeave").toBool()) {
        if (auto *panel = directChild<KUserInfoPanel_VipCard>(m_containerWidget))
            hide ? panel->hidePanel() : panel->hideIfCursorOutside();
        return;
    }
    auto *panel = userPanel<KUserInfoPanel_VipCard>(m_containerWidget, m_runtimeEnv);
    if (!panel->isVisible())
        panel->showAt(where);
}

void KAppEventsHandler::onUserAvatarHover_tmx(const QVariantMap &payload)
{
    QWidget *area = toWidget(payload.value("UserAvatar"));
    const QVariantMap meta = m_runtimeEnv->metaDataMap();
    if (!area || meta.value("noUserInfoPane").toBool())
        return;

    const QPoint where = payload.value("where").toPoint();
    if (meta.value("userCenterShowZorbulTmx").toBool() && strategyProxy())
        return showHostUserCenter(area, where, m_runtimeEnv->getAppInfo().appId);

    auto *pane = directChild<KUserInfoPane_tmx>(area);
    if (!pane) {
        pane = new KUserInfoPane_tmx(area, payload);
        applySurfaceThemeClass(pane, "KUserInfoPane");
        pane->setContentSize(dp(242, KUserInfoPane_tmx::offersSubscription() ? 200 : 172));
    }
    pane->showAt(where);
}

void KAppEventsHandler::onUserPanelLoginClicked(const QVariantMap &)
{
    const QVariantMap meta = m_runtimeEnv->metaDataMap();
    accountLogin(meta.value("loginQrcode").toString(), meta.value("loginFrom").toString(),
                 {{"bizSrc", m_runtimeEnv->getBizSrc("titlebar_login")}}, true);
}

void KAppEventsHandler::onAiUpgradeHover_tmx(const QVariantMap &payload)
{
    QWidget *button = toWidget(payload.value("AiUpgrade"));
    if (!button)
        return;

    QWidget *popup = directChild<QWidget>(button);
    if (!popup) {
        QVariantMap request{{"can_first_show", false}};
        if (const AppFrameWork::IKAppMetaData *meta = m_runtimeEnv->metaData()) {
            request.insert("from", meta->payCsource());
            request.insert("position", meta->value("aiUpgradeVipSourceTmx").toString());
        }
        popup = hostPopup(KOperationStrategyProxy::AiUpgradePopup, button, request);
    }
    if (!popup)
        return;

    const bool show = payload.value("show").toBool();
    QMetaObject::invokeMethod(popup, show ? "delayShow" : "delayHide", Qt::DirectConnection, Q_ARG(bool, show));
}

void KAppEventsHandler::onSendInfoAiUpgrade_tmx(const QVariantMap &payload)
{
    const QMap<QString, QString> fields{{"name", "upgrade"}, {"action", payload.value("action").toString()}};
    m_runtimeEnv->collectData("vas_vortal_titlebar", fields);
}
