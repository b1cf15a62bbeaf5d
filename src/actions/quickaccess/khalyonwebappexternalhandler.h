#pragma once

#include "actions/quickaccess/khalyonwebapphandler.h"

class KHalyonPromptDialog;

/// Serves a page's request to be pinned to quick access or to the desktop.
///
/// When a start operation returns false the caller deletes the handler; otherwise it deletes itself, after the last
/// prompt.
class KHalyonWebAppExternalHandler : public KHalyonWebAppHandler
{
    Q_OBJECT

public:
    KHalyonWebAppExternalHandler(QObject *parent, KAppRuntimeEnv *env);

    bool createQuickAccess();
    bool createShortcut();

private slots:
    void onSuccessPromptFinish();
    void onFailedPromptFinish();
    void onLoginPromptFinish(bool accepted);

private:
    void onNotifyCreateQuickAccess(bool ok) override;
    void onNotifyWhetherQuickAccessCreated(bool exists) override;
    void onNotifyCreateShortcut(bool ok) override;
    void onNotifyWhetherShortcutCreated(bool exists) override;

    void showNotice(KHalyonPromptDialog *prompt, const QString &pageName);
    /// Passes \a ok on, after showing the failure prompt when it is false.
    bool succeeded(bool ok, const QString &errorType);
};
