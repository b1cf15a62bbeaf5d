#include "tuzlite/account/kaccountsdkproxy.h"

#include "tuzlite/account/dialogs/kaccountwebdialog.h"
#include "tuzlite/account/dialogs/ksignindialog.h"
#include "tuzlite/account/kxtembrounifypaydlg.h"
#include "tuzlite/account/local/klocalaccountstore.h"
#include "tuzlite/account/local/localaccount.h"
#include "tuzlite/account/local/vipdialogbuilder.h"
#include "tuzlite/account/slottext.h"
#include "tuzlite/telemetry/kxloggerlite.h"
#include "tuzlite/ui/kit/kliteconfirmdlg.h"
#include "vorn/config/cmvx.h"

#include <QApplication>
#include <QJsonDocument>

namespace pelacct {
namespace {

void logRequest(const QString &name, const QVariantMap &request)
{
    const QByteArray json = QJsonDocument::fromVariant(request).toJson(QJsonDocument::Compact);
    KxLoggerLite::writeInfo("account", name + ' ' + QString::fromUtf8(json));
}

// The number may be stale, so it is only compared, never followed.
QWidget *widgetAt(qint64 address)
{
    const QWidgetList widgets = QApplication::allWidgets();
    const auto found = std::find_if(widgets.begin(), widgets.end(),
                                    [address](QWidget *widget) { return reinterpret_cast<qint64>(widget) == address; });
    return found == widgets.end() ? nullptr : *found;
}

} // namespace

struct KAccountSdkProxy::Private : IAccountService, IAccountSwitcher
{
    explicit Private(KAccountSdkProxy *q)
        : q(q)
    {
    }

    IAccountSwitcher *accountSwitcher() override { return this; }
    IVipDialogBuilder *vipDialogBuilder() override { return &builder; }

    bool switchAccount(const QVariantMap &options) override
    {
        logRequest("switch", options);
        showSignInDialog(true);
        return true;
    }

    void showSignInDialog(bool modal)
    {
        connect(KSignInDialog::showDialog(modal), &KSignInDialog::cancelled, q, &KAccountSdkProxy::onLoginCancelled,
                Qt::UniqueConnection);
        emit q->accountEventNotify(AccountEventType::LoginShown, {});
    }

    KAccountSdkProxy *const q;
    LocalAccount account;
    VipDialogBuilder builder;
    bool initialized = false;
};

KAccountSdkProxy::KAccountSdkProxy(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>(this))
{
}

KAccountSdkProxy::~KAccountSdkProxy() = default;

void KAccountSdkProxy::init()
{
    if (std::exchange(d->initialized, true))
        return;
    const KLocalAccountStore *store = KLocalAccountStore::instance();
    connect(store, &KLocalAccountStore::signedOut, this, &KAccountSdkProxy::loginInfoChanged);
    connect(store, &KLocalAccountStore::signedOut, this, &KAccountSdkProxy::operationInfoChanged);
    connect(store, &KLocalAccountStore::signInStarted, this, &KAccountSdkProxy::loginInfoChanged);
    connect(store, &KLocalAccountStore::signInFinished, this, &KAccountSdkProxy::operationInfoChanged);
    connect(store, &KLocalAccountStore::signInFinished, this, &KAccountSdkProxy::accountInfoReady);
    connect(store, &KLocalAccountStore::profileChanged, this, &KAccountSdkProxy::userInfoChanged);
    connect(store, &KLocalAccountStore::entitlementsChanged, this, [this] {
        emit privilegeInfoChanged();
        emit privilegeStatusChanged(StatusOk);
    });
}

void KAccountSdkProxy::connectNotify(const QMetaMethod &)
{
    init();
}

void KAccountSdkProxy::onLoginCancelled()
{
    emit accountEventNotify(AccountEventType::LoginCancelled, {});
}

bool KAccountSdkProxy::isEnable(const QString & /*clientId*/) const
{
    return vorn::cmvx::support("AccountSDK");
}

IAccount *KAccountSdkProxy::getAccount(const QString & /*clientId*/)
{
    return &d->account;
}

IAccountService *KAccountSdkProxy::getAccountService()
{
    return d.get();
}

IAuthProvider *KAccountSdkProxy::getAuthProvider()
{
    return &d->account;
}

bool KAccountSdkProxy::isSwitching() const
{
    return KLocalAccountStore::instance()->isSwitching();
}

bool KAccountSdkProxy::connectToLoginInfoChanged(const QString & /*clientId*/, const QObject *receiver,
                                                 const char *slot)
{
    return connectToSlotText(this, &KAccountSdkProxy::loginInfoChanged, receiver, slot);
}

bool KAccountSdkProxy::connectToUserInfoChanged(const QString & /*clientId*/, const QObject *receiver, const char *slot)
{
    return connectToSlotText(this, &KAccountSdkProxy::userInfoChanged, receiver, slot);
}

bool KAccountSdkProxy::login(const QVariantMap &request)
{
    logRequest("login", request);
    if (d->account.isLogin())
        return false;
    d->showSignInDialog(request.value("bShowModal").toBool());
    return true;
}

bool KAccountSdkProxy::logout(const QVariantMap &request)
{
    logRequest("logout", request);
    return KLocalAccountStore::instance()->signOut();
}

bool KAccountSdkProxy::canOpenUnifyVipDlg() const
{
    return isEnable({}) && vorn::cmvx::support("UnifyVipDlg");
}

bool KAccountSdkProxy::checkAndShowBlockPayDlg()
{
    if (!KLocalAccountStore::instance()->currentUser().isPayBlocked())
        return false;
    auto *dialog = new KLiteConfirmDlg(QApplication::activeWindow(), {}, tr("Purchases are turned off"),
                                       tr("This account cannot buy memberships. Please ask its administrator."));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->addButton(tr("OK"), KLiteConfirmDlg::OkRole, KLiteConfirmDlg::Major, true);
    dialog->open();
    return true;
}

bool KAccountSdkProxy::upgradeMember(const QVariantMap &request)
{
    QWidget *parent = widgetAt(request.value("parentWidget").toLongLong());
    const QString query = "csource=" + request.value("csource").toString();
    (new KxTembroUnifyPayDlg(parent))->showWindow(KxTembroUnifyPayDlg::pageUrl(KxTembroUnifyPayDlg::VipPage, query));
    return true;
}

bool KAccountSdkProxy::openUrl(const QString &url, QWidget *parent)
{
    return KAccountWebDialog::openLink(url, parent);
}

} // namespace pelacct
