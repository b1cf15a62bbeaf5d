/*
 * Builds the one widget it knows by name, in the variant that the configuration selects, and hands
 * it the app's environment; any other name, even in different case, yields null.
 */
#include "infrastructure/runtime/kveywidgetfactory.h"

#include "account/titlebar/ktitlebaruserwidget.h"
#include "account/titlebar/ktitlebaruserwidget_tmx.h"
#include "vorn/config/cmvx.h"

QWidget *KVeyWidgetFactory::requestWidget(const QString &name, QWidget *parent) const
{
    if (name != "KTitlebarUserWidget")
        return nullptr;
    if (vorn::cmvx::isTmxVersion())
        return new KTitlebarUserWidget_tmx(parent, m_env);
    return new KTitlebarUserWidget(parent, m_env);
}
