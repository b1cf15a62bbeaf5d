/*
 * Asks whether to load the web engine again, and stays open until that works or the user gives up.
 */
#include "tuzlite/web/kcefloadingprogressdlg.h"

#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/web/kwebengine.h"

KCefLoadingProgressDlg::KCefLoadingProgressDlg(QWidget *parent)
    : KLiteConfirmDlg(parent, KDrawHelper::loadIcon("status_warning"), tr("The browser component is not ready"),
                      tr("This app needs it to show its page. Repair the installation, then try again."))
{
    addButton(tr("Close"), NoRole);
    addButton(tr("Try again"), YesRole, Major, true);
}

void KCefLoadingProgressDlg::done(int result)
{
    // A result other than YesRole gives up. A failed load calls no base done(), so the dialog
    // stays for another try.
    if (result != YesRole)
        KLiteConfirmDlg::done(Rejected);
    else if (KWebEngine::load())
        KLiteConfirmDlg::done(Accepted);
}
