/*
 * Hooks two functions into RuntimeCollaborators while the module is being loaded. Filling a bar
 * first adds the advert plug-in's widgets within the call, then sends a request whose widget
 * arrives later through a callback; both ways end in addToTitlebar(), which marks the widget as
 * one that gives way. The upgrade button has its own function, which can be called again at any
 * time and also ends the filling where isTmxVersion() holds. Without a title bar nothing is shown.
 */
#include "account/accountlayer.h"
#include "infrastructure/operations/operationpanels.h"
#include "infrastructure/package/kapppluginwrappr.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/runtimecollaborators.h"
#include "tuzlite/account/kcloudsvrproxy.h"
#include "tuzlite/appframework/ikappmetadata.h"
#include "tuzlite/appframework/ikapptitlebar.h"
#include "tuzlite/operations/promotion.h"
#include "vorn/config/cmvx.h"
#include "vorn/config/settings.h"
#include "window/frame/kappmainwindow.h"
#include "window/titlebar/ktitlebar.h"
#include "window/titlebar/vazozudezureproxy.h"

#include <QCoreApplication>

// What the title bar of an app's window shows beside the app's own: the offers of the advert plug-in and of the
// operations service, and the upgrade button's text. The runtime environment asks for it through its collaborators.

using namespace AppFrameWork;

namespace {

IKAppTitlebar *titlebarOf(IKAppContainer *container)
{
    return container ? container->titlebar() : nullptr;
}

/// Adds an offer. In a narrow window the offers give way before the app's icon and title do.
void addToTitlebar(IKAppTitlebar *titlebar, QWidget *widget)
{
    // A null widget is an ordinary case: the advert factories return null when there is nothing to
    // show.
    if (!titlebar || !widget)
        return;
    // The mark is set before the widget is handed over, so the bar can already find it while
    // adding the widget.
    widget->setProperty(KTitlebar::GivesWayProperty, true);
    titlebar->addWidgetEx(widget, {{"withSeparator", false}});
}

bool hasFreeTrial()
{
    KBramoIpcLoginCache login;
    getCloudUserLoginInfo(login);
    // For the user id 42 the key is usercenter/42/userHasFreeTrial. A missing value reads as 0,
    // which means no trial, and so does not being logged in.
    return !login.userId.isEmpty()
           && vorn::KCloudSettings().value("usercenter/" + login.userId + "/userHasFreeTrial").toInt() > 0;
}

void updateUpgradeButton(KAppRuntimeEnv *env)
{
    IKAppTitlebar *titlebar = titlebarOf(env->getAppContianer());
    if (!titlebar)
        return;
    const bool isVip = isVeltoVip();

    QVariant offer;
    // For members and for users with a free trial the offer stays invalid. Its string is then
    // empty and the default text is used, just as when the configuration has no text.
    if (!isVip && !hasFreeTrial())
        env->getParamFromJsonForCurrentLang("pc_special_area_upgrade_guide_text", "upgradeBtnText", offer);
    titlebar->setUpgradeText(offer.toString().isEmpty() ? QCoreApplication::translate("KAppRuntimeEnv", "Upgrade Now")
                                                        : offer.toString());

    const QVariantMap meta = env->metaDataMap();
    const auto privilege = meta.find("aiPrivilegeIdTmx");
    // Without aiPrivilegeIdTmx membership decides. With it only that privilege counts, so a member
    // who lacks it still sees the button.
    titlebar->setUpgradeVisible(privilege == meta.end() ? !isVip : !hasPrivilegeIdTmx(privilege->toInt()));
}

/// Asks the operations service for the app's title-bar offer, which arrives later.
void requestOperationWidget(KAppRuntimeEnv *env)
{
    auto *window = qobject_cast<KAppMainWindow *>(env->containerWidget());
    const KAppPluginWrappr *package = env->getPlugin();
    const QString code = package ? package->operationCorvixCode() : QString();
    if (!window || code.isEmpty() || !resolveOperationPanelMgr())
        return;

    const QString appId = env->getAppInfo().appId;
    // The app id 1001 asks for 1001_titlebar_adv_btn, and an app without an id for
    // common_titlebar_adv_btn.
    const QString position = (appId.isEmpty() ? "common" : appId) + "_titlebar_adv_btn";
    vorn::promotion::createWidget({position, window, code}, env,
                                  [env](const vorn::promotion::CreateWidgetResult &result) {
                                      // The bar is looked up when the widget arrives, not captured
                                      // with the request. addToTitlebar() ignores a null bar or
                                      // widget.
                                      addToTitlebar(titlebarOf(env->getAppContianer()), result.widget);
                                  });
}

void fillTitlebar(KAppRuntimeEnv *env)
{
    IKAppTitlebar *titlebar = titlebarOf(qobject_cast<KAppMainWindow *>(env->containerWidget()));
    if (!titlebar)
        return;

    const IKAppMetaData *meta = env->metaData();
    const QVariantMap params = {
        {"appid", env->getAppStartInfo().appId},
        {"src", env->getAppStartInfo().src},
        {"csource", meta ? meta->payCsource() : QString()},
        {"bCleanSurface", env->isCleanSurface()},
        {"bCanSwitchSkin", env->canSwitchSkin()},
    };
    VAzozuDezureProxy *adverts = VAzozuDezureProxy::instance();
    // The cast goes across from the interface to the QWidget side of the object that implements
    // it.
    auto *parent = dynamic_cast<QWidget *>(titlebar);
    addToTitlebar(titlebar, adverts->createPopularizeWidget(parent, params));
    if (!vorn::cmvx::support("PDFAppRuntimeAdverWidget"))
        addToTitlebar(titlebar, adverts->createAdverWidget(parent, params));

    requestOperationWidget(env);
    if (vorn::cmvx::isTmxVersion())
        updateUpgradeButton(env);
}

void registerTitlebarFiller()
{
    RuntimeCollaborators &collaborators = RuntimeCollaborators::instance();
    collaborators.fillTitlebar = fillTitlebar;
    collaborators.updateUpgradeButton = updateUpgradeButton;
}

} // namespace

// Runs during static initialisation, possibly before the application object exists, so the
// registration must do no more than store the two functions.
Q_CONSTRUCTOR_FUNCTION(registerTitlebarFiller)
