#include "actions/quickaccess/khalyonwebappclosehandler.h"

#include "actions/quickaccess/khalyonprompts.h"

#include <QDateTime>

namespace {

/// Seven days.
constexpr qint64 OfferPauseMs = 604800000;

} // namespace

KHalyonWebAppCloseHandler::KHalyonWebAppCloseHandler(QObject *parent, KAppRuntimeEnv *env)
    : KHalyonWebAppHandler(parent, env)
    , m_guideKind(openPlatformValue("defaultGuide"))
{
    createCommands(shortcutIcon(), "defaultguide", m_guideKind);
}

bool KHalyonWebAppCloseHandler::shouldCloseAtOnce()
{
    return m_guideKind != "shortcut" || !commands().checkShortcutCreated();
}

bool KHalyonWebAppCloseHandler::isOfferPaused() const
{
    return commands().isDonotAddTemporarily()
           && commands().donotAddTemporarilyTime() >= QDateTime::currentMSecsSinceEpoch() - OfferPauseMs;
}

void KHalyonWebAppCloseHandler::onNotifyWhetherShortcutCreated(bool exists)
{
    if (exists || commands().isNoLongerPrompt() || isOfferPaused()) {
        emit notifyCloseResult(true);
        return;
    }
    auto *offer = new KHalyonWhetherAddDialog(promptParent(), KHalyonWhetherAddDialog::Desktop);
    connect(offer, &QDialog::finished, this, &KHalyonWebAppCloseHandler::onConfirmFinish);
    offer->show();
    reportTabAppEvent("show", "pagename", "recommendaddtodesktop");
}

void KHalyonWebAppCloseHandler::onConfirmFinish(int result)
{
    auto *offer = qobject_cast<KLiteContentDlg *>(sender());
    if (!offer)
        return;
    offer->deleteLater();

    if (result == QDialog::Accepted) {
        reportTabAppEvent("click", "buttonname", "addtodesktop");
        commands().createShortcut();
        return;
    }
    if (result == QDialog::Rejected)
        commands().setDonotAddTemporarily();
    if (offer->isChecked())
        commands().setNoLongerPrompt();
    emit notifyCloseResult(true);
}

void KHalyonWebAppCloseHandler::onNotifyCreateShortcut(bool ok)
{
    if (ok) {
        auto *prompt = new KHalyonAlreadyAddDialog(promptParent(), KHalyonAlreadyAddDialog::AddedToDesktop);
        connect(prompt, &KHalyonPromptDialog::confirmFinish, this, &KHalyonWebAppCloseHandler::onSuccessPromptFinish);
        prompt->show();
        reportTabAppEvent("show", "pagename", "addtodesktopsuccess");
    } else {
        auto *prompt = new KHalyonFailAddDialog(promptParent(), KHalyonFailAddDialog::Abnormal);
        connect(prompt, &KHalyonPromptDialog::confirmFinish, this, &KHalyonWebAppCloseHandler::onFailedPromptFinish);
        prompt->show();
        reportTabAppEvent("error", "type", "addtodesktop_error");
    }
}

void KHalyonWebAppCloseHandler::onSuccessPromptFinish()
{
    emit notifyCloseResult(true);
}

void KHalyonWebAppCloseHandler::onFailedPromptFinish()
{
    emit notifyCloseResult(false);
}
