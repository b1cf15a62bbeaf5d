/*
 * Resolves the functions of the plug-in tinselbox by name at run time, so the program also runs
 * without it.
 */
#include "infrastructure/operations/toolbox.h"

#include "tuzlite/telemetry/kdcinfoc.h"
#include "vorn/packages/siblinglibrary.h"

using namespace tinselbox;

static const char ToolboxName[] = "tinselbox";

ToolboxEntryPoints resolveToolboxEntries()
{
    vorn::SiblingLibrary toolbox(ToolboxName);
    // Filled by position, so the order must follow the struct. AESEncrypt and AESDecrypt share one
    // type, and the compiler would not notice a swap.
    return {
        toolbox.resolve<ShowFeedbackDialog>("show_feedback_dialog"),
        toolbox.resolve<ShowRetailInfoDialog>("show_retailinfo_dialog"),
        toolbox.resolve<ShowAccountDiagnoseWizard>("show_accountdiagnose_wizard"),
        toolbox.resolve<AesFunction>("AESEncrypt"),
        toolbox.resolve<AesFunction>("AESDecrypt"),
        toolbox.resolve<ShowNotifyWnd>("show_notify_wnd"),
    };
}

void postMonitorRecord(const MonitorRecord &record)
{
    if (KDcInfoCDetail::isFirebasePlatform())
        return;
    // Resolved once, at the first record; a null result is kept as well.
    static const auto post = vorn::SiblingLibrary(ToolboxName).resolve<SreMonitorPost>("SREMonitorPost");
    if (post)
        post(&record);
}
