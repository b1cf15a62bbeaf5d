/*
 * Decides whether the close of a web app goes ahead at once or waits for an offer to pin the app.
 * shouldCloseAtOnce() starts a check of the desktop, whose result either ends the wait or brings
 * up the offer. A refusal is recorded, while consent runs the pin command and leads to a success
 * or a failure prompt. notifyCloseResult() carries false after a failure prompt and true
 * otherwise. The guide kind, read once from the metadata, selects prompts, command and telemetry
 * throughout.
 */
#include "actions/quickaccess/khalyonwebappclosehandler.h"

#include "actions/quickaccess/khalyonprompts.h"

#include <QDateTime>

namespace {

/// What tells the two offers apart: the prompts' kinds and the telemetry values.
struct Offer
{
    KHalyonWhetherAddDialog::Kind offerKind;
    KHalyonAlreadyAddDialog::Kind addedKind;
    const char *offerPage;
    const char *addButton;
    const char *addedPage;
    const char *errorType;
};

/// Seven days.
constexpr qint64 OfferPauseMs = 604800000;

constexpr char ShortcutGuide[] = "shortcut";
constexpr char QuickAccessGuide[] = "quickaccess";

constexpr Offer DesktopOffer{KHalyonWhetherAddDialog::Desktop,
                             KHalyonAlreadyAddDialog::AddedToDesktop,
                             "recommendaddtodesktop",
                             "addtodesktop",
                             "addtodesktopsuccess",
                             "addtodesktop_error"};
constexpr Offer QuickAccessOffer{KHalyonWhetherAddDialog::QuickAccess,
                                 KHalyonAlreadyAddDialog::AddedToQuickAccess,
                                 "recommendaddtofastaccess",
                                 "addtofastaccess",
                                 "addtofastaccesssuccess",
                                 "addtofastaccess_error"};

// Any guide other than "quickaccess", an empty one included, gets the desktop offer.
// onConfirmFinish() divides the commands in the same way, so keep the two in step.
const Offer &offerFor(const QString &guideKind)
{
    return guideKind == QuickAccessGuide ? QuickAccessOffer : DesktopOffer;
}

} // namespace

KHalyonWebAppCloseHandler::KHalyonWebAppCloseHandler(QObject *parent, KAppRuntimeEnv *env)
    : KHalyonWebAppHandler(parent, env)
    , m_guideKind(openPlatformValue("defaultGuide"))
{
    // The guide becomes part of the settings group, so a refusal counts for this app and this
    // guide only.
    createCommands(shortcutIcon(), "defaultguide", m_guideKind);
}

bool KHalyonWebAppCloseHandler::shouldCloseAtOnce()
{
    // For another guide the check is not even started, so no answer follows. For "shortcut" it
    // returns true and this returns false; its queued result arrives once the caller is back in
    // the event loop.
    return m_guideKind != ShortcutGuide || !commands().checkShortcutCreated();
}

bool KHalyonWebAppCloseHandler::isOfferPaused() const
{
    // The first test is needed because donotAddTemporarilyTime() gives the present when nothing is
    // stored, which would look like a fresh refusal. Refused at 1000000000 and asked at
    // 1500000000, the limit is 895200000, so the pause holds. It still holds at exactly seven days
    // and ends one millisecond later.
    return commands().isDonotAddTemporarily()
           && commands().donotAddTemporarilyTime() >= QDateTime::currentMSecsSinceEpoch() - OfferPauseMs;
}

void KHalyonWebAppCloseHandler::onNotifyWhetherShortcutCreated(bool exists)
{
    if (exists || commands().isNoLongerPrompt() || isOfferPaused()) {
        emit notifyCloseResult(true);
        return;
    }
    auto *dialog = new KHalyonWhetherAddDialog(promptParent(), offerFor(m_guideKind).offerKind);
    // finished() is used here, not confirmFinish(), because the slot needs the result code.
    connect(dialog, &QDialog::finished, this, &KHalyonWebAppCloseHandler::onConfirmFinish);
    dialog->show();
    reportTabAppEvent("show", "pagename", offerFor(m_guideKind).offerPage);
}

void KHalyonWebAppCloseHandler::onConfirmFinish(int result)
{
    auto *dialog = qobject_cast<KLiteContentDlg *>(sender());
    if (!dialog)
        return;
    // The dialog is still inside done() here, so its deletion has to wait; that also keeps
    // isChecked() usable below.
    dialog->deleteLater();

    if (result == QDialog::Accepted) {
        reportTabAppEvent("click", "buttonname", offerFor(m_guideKind).addButton);
        // The result of createShortcut() can be ignored, as its outcome comes through
        // onNotifyCreateShortcut() in either case.
        if (m_guideKind != QuickAccessGuide)
            commands().createShortcut();
        else if (!commands().createQuickAccess()) // not handed over, so no answer follows
            showFailure();
        return;
    }
    if (result == QDialog::Rejected)
        commands().setDonotAddTemporarily();
    // Only a dialog that was not accepted gets this far, so a tick made together with consent is
    // not stored.
    if (dialog->isChecked())
        commands().setNoLongerPrompt();
    emit notifyCloseResult(true);
}

void KHalyonWebAppCloseHandler::onNotifyCreateShortcut(bool ok)
{
    if (!ok) {
        showFailure();
        return;
    }
    auto *prompt = new KHalyonAlreadyAddDialog(promptParent(), offerFor(m_guideKind).addedKind);
    connect(prompt, &KHalyonPromptDialog::confirmFinish, this, &KHalyonWebAppCloseHandler::onSuccessPromptFinish);
    prompt->show();
    reportTabAppEvent("show", "pagename", offerFor(m_guideKind).addedPage);
}

// Reached from a failed result and also directly from onConfirmFinish(), when the quick-access
// command could not be sent.
void KHalyonWebAppCloseHandler::showFailure()
{
    auto *prompt = new KHalyonFailAddDialog(promptParent(), KHalyonFailAddDialog::Abnormal);
    connect(prompt, &KHalyonPromptDialog::confirmFinish, this, &KHalyonWebAppCloseHandler::onFailedPromptFinish);
    prompt->show();
    reportTabAppEvent("error", "type", offerFor(m_guideKind).errorType);
}

void KHalyonWebAppCloseHandler::onSuccessPromptFinish()
{
    emit notifyCloseResult(true);
}

void KHalyonWebAppCloseHandler::onFailedPromptFinish()
{
    emit notifyCloseResult(false);
}
