#pragma once

#include "actions/quickaccess/khalyonwebapphandler.h"
#include "quorvane_global.h"

/// Holds the close of a new-UI web app while it offers a desktop shortcut, for an app whose metadata asks for that.
/// Whoever made it deletes it after the answer.
///
/// It also carries the same offer for quick access, for the guide "quickaccess"; no close starts that one.
class QUORVANE_AUTOTEST_EXPORT KHalyonWebAppCloseHandler : public KHalyonWebAppHandler
{
    Q_OBJECT

public:
    KHalyonWebAppCloseHandler(QObject *parent, KAppRuntimeEnv *env);

    /// False when the answer comes later, through notifyCloseResult().
    bool shouldCloseAtOnce();

signals:
    void notifyCloseResult(bool close);

public slots:
    /// The decision: close at once, or show the offer.
    void onNotifyWhetherShortcutCreated(bool exists) override;
    void onNotifyWhetherQuickAccessCreated(bool exists) override { onNotifyWhetherShortcutCreated(exists); }
    void onNotifyCreateShortcut(bool ok) override;
    void onNotifyCreateQuickAccess(bool ok) override { onNotifyCreateShortcut(ok); }

private slots:
    void onConfirmFinish(int result);
    void onSuccessPromptFinish();
    void onFailedPromptFinish();

private:
    bool isOfferPaused() const;
    void showFailure();

    const QString m_guideKind;
};
