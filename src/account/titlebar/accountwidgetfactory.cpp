#include "account/titlebar/ktitlebaruserwidget.h"
#include "account/titlebar/ktitlebaruserwidget_tmx.h"
#include "infrastructure/runtime/runtimecollaborators.h"
#include "vorn/config/cmvx.h"

// The widgets that a container asks its app for by name: the title bar's account area. The runtime environment's
// requestWidget() hands the request here.

namespace {

QWidget *requestAccountWidget(KAppRuntimeEnv *env, const QString &name, QWidget *parent)
{
    if (name != "KTitlebarUserWidget")
        return nullptr;
    if (vorn::cmvx::isTmxVersion())
        return new KTitlebarUserWidget_tmx(parent, env);
    return new KTitlebarUserWidget(parent, env);
}

void registerAccountWidgetFactory()
{
    RuntimeCollaborators::instance().requestWidget = requestAccountWidget;
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerAccountWidgetFactory)
