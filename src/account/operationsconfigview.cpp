#include "account/panel/kuserinfopanel_vipcard.h"
#include "account/titlebar/ktitlebaruserwidget.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/runtimecollaborators.h"

// Shows the operations configuration, as the runtime environment has fetched it, in the account widgets of the app's
// window: the title bar's account area and the user panel of the mode that the configuration is for.

namespace {

bool showOperationsConfig(KAppRuntimeEnv *env, QVariantMap config)
{
    const QWidget *window = env->containerWidget();
    auto *accountArea = window ? window->findChild<KTitlebarUserWidget *>() : nullptr;
    if (!accountArea)
        return false;

    config.insert(KAppRuntimeEnv::VipCardModeKey, env->isVipCardMod());
    accountArea->applyCorvixConfig(config);
    KUserInfoPanel *panel =
        env->isVipCardMod() ? window->findChild<KUserInfoPanel_VipCard *>() : window->findChild<KUserInfoPanel *>();
    if (panel)
        panel->applyCorvixConfig(config);
    return true;
}

void registerOperationsConfigView()
{
    RuntimeCollaborators::instance().showOperationsConfig = showOperationsConfig;
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerOperationsConfigView)
