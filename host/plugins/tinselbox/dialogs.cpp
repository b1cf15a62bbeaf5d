// The toolbox's small dialogs. Each is window-modal and deletes itself.

#include "tuzlite/account/dialogs/kaccountwebdialog.h"
#include "tuzlite/account/iaccount.h"
#include "tuzlite/account/kaccountsdkproxy.h"
#include "tuzlite/account/kdomainmgr.h"
#include "tuzlite/apps/kappmgr.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/klitecontentdlg.h"
#include "tuzlite/ui/kit/klitelabel.h"

#include <QHBoxLayout>

namespace {

// Never instantiated; it gives the free functions below a tr() with a translation context.
class Toolbox
{
    Q_DECLARE_TR_FUNCTIONS(Toolbox)
};

// The caller fills the dialog in and then calls open(), which returns at once. The dialog is
// deleted on closing, so the pointer must not be kept. Button 0 may be renamed before opening.
KLiteContentDlg *createDialog(QWidget *parent, const char *name, const QString &title)
{
    auto *dialog = new KLiteContentDlg(parent);
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setTitle(title);
    dialog->setButtonText(0, Toolbox::tr("OK"));
    return dialog;
}

// The name that the user knows the app by; the id where the app is not installed here.
QString appName(const QString &appId)
{
    KAppMgr *apps = KAppMgr::getInstance();
    const KAppObj *app = apps ? apps->getApp(appId) : nullptr;
    return app ? app->record().name() : appId;
}

// The text takes the spare width and wraps; the icon is aligned to the top so that it stays beside
// the first line.
void addStatusLine(KLiteContentDlg *dialog, const QString &icon, const QString &text)
{
    auto *line = new QWidget(dialog);
    auto *mark = new QLabel(line);
    mark->setPixmap(KDrawHelper::loadIcon(icon, dialog).pixmap(dp(16, 16)));
    auto *label = new KLiteLabel(text, line);
    label->setWordWrap(true);

    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins({});
    layout->setSpacing(dp(8));
    layout->addWidget(mark, 0, Qt::AlignTop);
    layout->addWidget(label, 1);
    dialog->setCustomContentWidget(line);
}

/// Null when the process has no account service.
pelacct::IAccount *account()
{
    // Each step is checked before the next. A service that exists but is not enabled counts as no
    // account, so callers need one null test.
    KCoreApplication *application = KCoreApplication::instance();
    pelacct::KAccountSdkProxy *sdk = application ? application->getAccountSDK() : nullptr;
    return sdk && sdk->isEnable({}) ? sdk->getAccount() : nullptr;
}

// A grant of 100 with 30 consumed reads as 70. An id missing from the answer yields a default
// entry and so reads as 0.
QString balanceText(const QString &privilegeId)
{
    pelacct::IAccount *user = account();
    pelacct::IPrivilegeService *service = user ? user->privilegeService() : nullptr;
    pelacct::PrivilegeMap privileges;
    // A missing account, a missing service and any status but StatusOk all end in the same sign-in
    // text.
    if (!service || service->queryPrivileges({privilegeId}, privileges, false) != pelacct::StatusOk)
        return Toolbox::tr("Sign in to see your balance.");
    const pelacct::_PrivilegeInfo privilege = privileges.value(privilegeId);
    return Toolbox::tr("Your balance: %1").arg(privilege.value - privilege.consumed);
}

} // namespace

extern "C" Q_DECL_EXPORT void show_feedback_dialog(QWidget *parent, const QString &pageId, const QString &source,
                                                   const QVariantMap &extra, void *)
{
    QString url = KDomainMgr::serviceUrl("feedback", "/feedback/pc");
    if (url.isEmpty()) {
        KLiteContentDlg *notice = createDialog(parent, "toolboxFeedback", Toolbox::tr("Feedback"));
        addStatusLine(notice, "status_info", Toolbox::tr("No feedback service is set up for this installation."));
        notice->open();
        return;
    }

    // Only these go into the address. The session id among the others travels as the dialog's cookie.
    const std::pair<const char *, QString> query[] = {
        {"?page=", pageId},
        {"&from=", source},
        {"&product_id=", extra.value("productId").toString()},
        {"&app_id=", extra.value("appId").toString()},
        {"&product_name=", extra.value("appName").toString()},
        {"&position=", extra.value("refund_position").toString()},
    };
    // The base address must not hold a query yet, since the first key brings the question mark.
    // Encoding keeps a value from splitting the query: the name A&B becomes A%26B. An entry absent
    // from extra is sent empty.
    for (const auto &[key, value] : query)
        url += key + QUrl::toPercentEncoding(value);

    auto *dialog = new KAccountWebDialog(parent, 560, 480);
    dialog->setObjectName("toolboxFeedback");
    dialog->setWindowTitle(Toolbox::tr("Feedback"));
    dialog->setWindowModality(Qt::WindowModal);
    // The dialog sets the session cookie itself, and only for an address that belongs to a
    // configured service.
    dialog->showWindow(url);
}

// The receiver decides the form: with one, accepting the dialog asks for a recharge; without one,
// button 0 stays OK and accepting just closes.
extern "C" Q_DECL_EXPORT void show_retailinfo_dialog(QWidget *parent, QObject *receiver, const QVariantMap &detail)
{
    KLiteContentDlg *dialog =
        createDialog(parent, "toolboxRetailInfo", detail.value("title", Toolbox::tr("Details")).toString());
    dialog->setContent(detail.value("description").toString());
    addStatusLine(dialog, "status_info", balanceText(detail.value("privilege-id").toString()));
    if (receiver) {
        dialog->setButtonText(0, Toolbox::tr("Recharge"));
        dialog->setButtonText(1, Toolbox::tr("Close"));
        // Queued, so the slot runs from the event loop and not inside the dialog's own accept
        // handling. It is found by name and gets an empty map.
        const auto recharge = [receiver] {
            QMetaObject::invokeMethod(receiver, "onRetailRechargeClicked", Qt::QueuedConnection,
                                      Q_ARG(QVariantMap, {}));
        };
        // With the receiver as context, the connection ends when the receiver is destroyed, even
        // if the dialog is still open.
        QObject::connect(dialog, &QDialog::accepted, receiver, recharge);
    }
    dialog->open();
}

extern "C" Q_DECL_EXPORT void show_accountdiagnose_wizard(QWidget *parent, const QString &appId)
{
    const pelacct::IAccount *user = account();
    // Each row holds its outcome and both wordings. With no account the first two rows fail, the
    // second through its own null test; the purchase row depends only on the configured address.
    const struct
    {
        bool passed;
        QString good;
        QString bad;
    } checks[] = {
        {user != nullptr, Toolbox::tr("The account service is running."),
         Toolbox::tr("The account service is switched off.")},
        {user && user->isLogin(), Toolbox::tr("You are signed in."), Toolbox::tr("You are not signed in.")},
        {!KDomainMgr::getDomainUrl("pay").isEmpty(), Toolbox::tr("Purchases are available."),
         Toolbox::tr("No payment service is set up for this installation.")},
    };

    KLiteContentDlg *dialog = createDialog(parent, "toolboxAccountDiagnosis", Toolbox::tr("Account diagnosis"));
    dialog->setContent(Toolbox::tr("What %1 needs of your account:").arg(appName(appId)));
    for (const auto &check : checks)
        addStatusLine(dialog, check.passed ? "status_success" : "status_error", check.passed ? check.good : check.bad);
    dialog->open();
}
