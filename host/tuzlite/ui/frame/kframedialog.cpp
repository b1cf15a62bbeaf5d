/*
 * Replaces the dialog's palette once, at construction, and only if the parent passes
 * checkCleanSurface().
 */
#include "tuzlite/ui/frame/kframedialog.h"

#include "tuzlite/skin/themepalette.h"
#include "tuzlite/ui/kdrawhelper.h"

KFrameDialog::KFrameDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    if (KDrawHelper::checkCleanSurface(parent))
        setPalette(themePalette(false));
}
