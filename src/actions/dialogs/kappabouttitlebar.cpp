/*
 * Adds the surface's suffix to the title bar's theme class and replaces only the close action with
 * a themed one; other types go to the base class.
 */
#include "actions/dialogs/kappabouttitlebar.h"

#include "infrastructure/skin/cleansurface.h"
#include "tuzlite/ui/kdrawhelper.h"

QString KAppAboutTitleBar::getThemeClass() const
{
    return KFrameTitleBar::getThemeClass() + themeClassNameForSurface(this);
}

KFrameAction *KAppAboutTitleBar::createAction(int type)
{
    if (type != CloseAction)
        return KFrameTitleBar::createAction(type);
    return asCloseAction(new KNagativeAction(loadThemedIcon("dialogbox_close", this), {}, this),
                         KDrawHelper::getObjectThemeClassName(this) + "_Close");
}
