#pragma once

#include "actions/quickaccess/khalyonwebapphandler.h"

/// Holds the close of a new-UI web app while it offers a desktop shortcut, for an app whose metadata asks for that.
/// Whoever made it deletes it after the answer.
class KHalyonWebAppCloseHandler : public KHalyonWebAppHandler
{
    Q_OBJECT

public:
    KHalyonWebAppCloseHandler(QObject *parent, KAppRuntimeEnv *env);

    /// False when the answer comes later, through notifyCloseResult().
    bool shouldCloseAtOnce();

signals:
    void notifyCloseResult(bool close);

private slots:
    void onConfirmFinish(int result);
    void onSuccessPromptFinish();
    void onFailedPromptFinish();

private:
    void onNotifyCreateShortcut(bool ok) override;
    void onNotifyWhetherShortcutCreated(bool exists) override;
    void onNotifyCreateQuickAccess(bool ok) override { onNotifyCreateShortcut(ok); }
    void onNotifyWhetherQuickAccessCreated(bool exists) override { onNotifyWhetherShortcutCreated(exists); }

    bool isOfferPaused() const;

    const QString m_guideKind;
};
