/*
 * Fills the title bar of a running app with offers and, where isTmxVersion() holds, sets the text
 * and visibility of its upgrade button. onUpdateTitleBarArea() starts the work and adds two
 * widgets itself; a third is asked for through vorn::promotion and added when the callback
 * delivers it. Steps that need the title bar look it up from the container again, and do nothing
 * without one.
 */
#include "infrastructure/runtime/kappruntimeenv_p.h"

#include "account/accountlayer.h"
#include "actions/vazozudezureproxy.h"
#include "infrastructure/operations/operationpanels.h"
#include "infrastructure/package/kapppluginwrappr.h"
#include "tuzlite/account/kcloudsvrproxy.h"
#include "tuzlite/appframework/ikappmetadata.h"
#include "tuzlite/appframework/ikapptitlebar.h"
#include "tuzlite/operations/promotion.h"
#include "vorn/config/cmvx.h"
#include "vorn/config/settings.h"
#include "window/frame/kappmainwindow.h"
#include "window/titlebar/ktitlebar.h"

using namespace AppFrameWork;

namespace {

IKAppTitlebar *titlebarOf(IKAppContainer *container)
{
    return container ? container->titlebar() : nullptr;
}

/// Adds an offer. In a narrow window the offers give way before the app's icon and title do.
void addToTitlebar(IKAppTitlebar *titlebar, QWidget *widget)
{
    if (!titlebar || !widget)
        return;
    widget->setProperty(KTitlebar::GivesWayProperty, true);
    titlebar->addWidgetEx(widget, {{"withSeparator", false}});
}

bool hasFreeTrial()
{
    // The flag is stored per user: for the id 42 the key is "usercenter/42/userHasFreeTrial".
    // Without a login, or with a value that does not convert to a positive number, there is no
    // trial.
    KBramoIpcLoginCache login;
    getCloudUserLoginInfo(login);
    return !login.userId.isEmpty()
           && vorn::KCloudSettings().value("usercenter/" + login.userId + "/userHasFreeTrial").toInt() > 0;
}

} // namespace

void KAppRuntimeEnv::onUpdateTitleBarArea()
{
    IKAppTitlebar *titlebar = titlebarOf(dynamic_cast<KAppMainWindow *>(d->container));
    if (!titlebar)
        return;

    const QVariantMap params = {
        {"appid", d->startInfo.appId},
        {"src", d->startInfo.src},
        {"csource", metaData() ? metaData()->payCsource() : QString()},
        {"bCleanSurface", isCleanSurface()},
        {"bCanSwitchSkin", canSwitchSkin()},
    };
    VAzozuDezureProxy *adverts = VAzozuDezureProxy::instance();
    auto *parent = dynamic_cast<QWidget *>(titlebar);
    addToTitlebar(titlebar, adverts->createPopularizeWidget(parent, params));
    // The test is inverted: the advert is created only where this feature is not supported.
    if (!vorn::cmvx::support("PDFAppRuntimeAdverWidget"))
        addToTitlebar(titlebar, adverts->createAdverWidget(parent, params));

    initOperationWnd();
    if (vorn::cmvx::isTmxVersion())
        changeUpgradeTxt();
}

void KAppRuntimeEnv::initOperationWnd()
{
    // The test below ends with the panel manager, since resolving it may load a library; that
    // happens only once there is a window and a code. The manager itself is not used, its presence
    // is all that counts.
    auto *window = dynamic_cast<KAppMainWindow *>(d->container);
    const KAppPluginWrappr *package = getPlugin();
    const QString code = package ? package->operationCorvixCode() : QString();
    if (!window || code.isEmpty() || !resolveOperationPanelMgr())
        return;

    // An app with the id "abc" asks for "abc_titlebar_adv_btn", one without an id for
    // "common_titlebar_adv_btn".
    const QString position = (d->appInfo.appId.isEmpty() ? "common" : d->appInfo.appId) + "_titlebar_adv_btn";
    vorn::promotion::createWidget(
        {position, window, code}, this,
        [this](const vorn::promotion::CreateWidgetResult &result) { onGetOperationWidgetFinish(result.widget); });
}

void KAppRuntimeEnv::onGetOperationWidgetFinish(QWidget *widget)
{
    // Looked up anew, as the container may have changed since the request; a null widget is
    // dropped by addToTitlebar().
    addToTitlebar(titlebarOf(d->container), widget);
}

void KAppRuntimeEnv::changeUpgradeTxt()
{
    IKAppTitlebar *titlebar = titlebarOf(d->container);
    if (!titlebar)
        return;
    const bool isVip = isVeltoVip();

    // Stays invalid, and so reads as an empty string, for a VIP, for a user with a free trial and
    // when no text is found; the default text then applies.
    QVariant offer;
    if (!isVip && !hasFreeTrial())
        getParamFromJsonForCurrentLang("pc_special_area_upgrade_guide_text", "upgradeBtnText", offer);
    titlebar->setUpgradeText(offer.toString().isEmpty() ? tr("Upgrade Now") : offer.toString());

    // Held in a local, because the iterator below points into it.
    const QVariantMap meta = metaDataMap();
    const auto privilege = meta.find("aiPrivilegeIdTmx");
    // Without the key, a VIP sees no button and others do. With the key set to 7, only
    // hasPrivilegeIdTmx(7) decides, whether the user is a VIP or not.
    titlebar->setUpgradeVisible(privilege == meta.end() ? !isVip : !hasPrivilegeIdTmx(privilege->toInt()));
}
