/*
 * Shared pieces of the dialogs: a title bar with its own margins, height and close icon, and a
 * helper that runs a heap dialog to its end.
 */
#include "actions/dialogs/dialogparts.h"

#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/frame/kframeaction.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QDialog>
#include <QPointer>

KAppDialogTitleBar::KAppDialogTitleBar(KFrameWindow *window)
    : KFrameTitleBar(window)
{
    setContentsMargins(dp(24, 10, 24, 10));
}

QSize KAppDialogTitleBar::sizeHint() const
{
    constexpr int Height = 68;
    return {width(), dp(Height)};
}

KFrameAction *KAppDialogTitleBar::asCloseAction(KFrameAction *action, const QString &themeClass)
{
    KDrawHelper::setObjectThemeClassName(action, themeClass);
    action->setDrawBackground(false);
    action->setCursor(Qt::PointingHandCursor);
    action->setIconSize(dp(16, 16));
    action->setSize(dp(16, 16));
    return action;
}

void execAndDelete(QDialog *dialog)
{
    // exec() runs its own event loop, in which the parent can be destroyed together with the
    // dialog. The pointer is then null, and deleting null does nothing.
    const QPointer<QDialog> alive = dialog;
    dialog->exec();
    delete alive.data();
}
