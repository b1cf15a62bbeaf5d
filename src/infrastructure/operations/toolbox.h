#pragma once

#include "plugins/tinselbox/tinselboxapi.h"

/// The exports of the sibling plug-in tinselbox; each is null when it or the plug-in is missing.
struct ToolboxEntryPoints
{
    tinselbox::ShowFeedbackDialog show_feedback_dialog = nullptr;
    tinselbox::ShowRetailInfoDialog show_retailinfo_dialog = nullptr;
    tinselbox::ShowAccountDiagnoseWizard show_accountdiagnose_wizard = nullptr;
    tinselbox::AesFunction AESEncrypt = nullptr;
    tinselbox::AesFunction AESDecrypt = nullptr;
    tinselbox::ShowNotifyWnd show_notify_wnd = nullptr;
};

ToolboxEntryPoints resolveToolboxEntries();

/// Hands a failure to the suite's reliability monitor, where there is one.
void postMonitorRecord(const tinselbox::MonitorRecord &record);
