/*
 * Serves one pin request from a page: it checks whether the app is pinned already, pins it if not,
 * and reports the outcome in a prompt. Each command's answer starts the next step, and each step
 * that fails goes through succeeded(), which shows the failure prompt. Quick access needs a
 * signed-in account first; without one the request ends with an offer to sign in. The handler
 * lives until its last prompt ends, and that prompt's slot deletes it.
 */
#include "actions/quickaccess/khalyonwebappexternalhandler.h"

#include "actions/quickaccess/khalyonprompts.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "tuzlite/appframework/ikaccountadapter.h"

namespace {

using Notice = KHalyonAlreadyAddDialog;

constexpr char QuickAccessError[] = "addtofastaccess_error";
constexpr char DesktopError[] = "addtodesktop_error";

// The deletion is deferred because confirmFinish() is emitted from within the prompt's own done().
void showOnce(KHalyonPromptDialog *prompt)
{
    // By itself, because a prompt may outlive its handler.
    QObject::connect(prompt, &KHalyonPromptDialog::confirmFinish, prompt, &QObject::deleteLater);
    prompt->show();
}

} // namespace

KHalyonWebAppExternalHandler::KHalyonWebAppExternalHandler(QObject *parent, KAppRuntimeEnv *env)
    : KHalyonWebAppHandler(parent, env)
{
    const QString icon = shortcutIcon();
    // The app's general icon stands in when the metadata names no shortcut icon.
    createCommands(icon.isEmpty() ? metaData().value("appiconpath").toString() : icon, {}, {});
}

// Without an account adapter this returns false and shows no prompt. With the user signed out it
// returns true, because the sign-in prompt still needs this handler.
bool KHalyonWebAppExternalHandler::createQuickAccess()
{
    AppFrameWork::IKAccountAdapter *account = env() ? env()->getAccount() : nullptr;
    if (!account)
        return false;
    if (account->isLogin())
        return succeeded(commands().checkQuickAccessCreated(), QuickAccessError);

    auto *prompt = new KHalyonWhetherLogInDialog(promptParent());
    connect(prompt, &KHalyonPromptDialog::confirmFinish, this, &KHalyonWebAppExternalHandler::onLoginPromptFinish);
    showOnce(prompt);
    reportTabAppEvent("show", "pagename", "notloginhint");
    return true;
}

void KHalyonWebAppExternalHandler::onLoginPromptFinish(bool accepted)
{
    // Deferred, so the rest of the slot still runs. Both answers end the request here: signing in
    // does not resume the pinning.
    deleteLater();
    if (!accepted)
        return;
    if (AppFrameWork::IKAccountAdapter *account = env() ? env()->getAccount() : nullptr)
        account->login({});
    reportTabAppEvent("click", "buttonname", "addtofastaccesslogin");
    reportTabAppEvent("show", "pagename", "loginaccount");
}

// Pins only when the check found nothing, which avoids a second entry. The result of succeeded()
// is not needed here, since it has already shown the prompt that ends the handler.
void KHalyonWebAppExternalHandler::onNotifyWhetherQuickAccessCreated(bool exists)
{
    if (exists)
        showNotice(new Notice(promptParent(), Notice::AlreadyInQuickAccess), "addedtofastaccess");
    else
        succeeded(commands().createQuickAccess(), QuickAccessError);
}

void KHalyonWebAppExternalHandler::onNotifyCreateQuickAccess(bool ok)
{
    if (succeeded(ok, QuickAccessError))
        showNotice(new Notice(promptParent(), Notice::AddedToQuickAccess), "addtofastaccesssuccess");
}

// The check emits its result before it returns, but the connection is queued, so the caller has
// the return value before any prompt appears.
bool KHalyonWebAppExternalHandler::createShortcut()
{
    return succeeded(commands().checkShortcutCreated(), DesktopError);
}

void KHalyonWebAppExternalHandler::onNotifyWhetherShortcutCreated(bool exists)
{
    if (exists)
        showNotice(new Notice(promptParent(), Notice::AlreadyOnDesktop), "addedtodesktop");
    else
        succeeded(commands().createShortcut(), DesktopError);
}

void KHalyonWebAppExternalHandler::onNotifyCreateShortcut(bool ok)
{
    if (succeeded(ok, DesktopError))
        showNotice(new Notice(promptParent(), Notice::AddedToDesktop), "addtodesktopsuccess");
}

// The prompt gets two receivers: this handler, which ends with it, and the prompt itself, which
// goes away even if the handler is gone first.
void KHalyonWebAppExternalHandler::showNotice(KHalyonPromptDialog *prompt, const QString &pageName)
{
    connect(prompt, &KHalyonPromptDialog::confirmFinish, this, &KHalyonWebAppExternalHandler::onSuccessPromptFinish);
    showOnce(prompt);
    reportTabAppEvent("show", "pagename", pageName);
}

// Returning the value unchanged lets a start operation pass it to its caller, who then deletes the
// handler. The failure prompt stays up all the same, because it deletes itself.
bool KHalyonWebAppExternalHandler::succeeded(bool ok, const QString &errorType)
{
    if (!ok) {
        auto *prompt = new KHalyonFailAddDialog(promptParent(), KHalyonFailAddDialog::Abnormal);
        connect(prompt, &KHalyonPromptDialog::confirmFinish, this, &KHalyonWebAppExternalHandler::onFailedPromptFinish);
        showOnce(prompt);
        reportTabAppEvent("error", "type", errorType);
    }
    return ok;
}

void KHalyonWebAppExternalHandler::onSuccessPromptFinish()
{
    deleteLater();
}

void KHalyonWebAppExternalHandler::onFailedPromptFinish()
{
    deleteLater();
}
