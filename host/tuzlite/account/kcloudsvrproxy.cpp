#include "tuzlite/account/kcloudsvrproxy.h"

#include "tuzlite/account/dialogs/kaccountwebdialog.h"
#include "tuzlite/account/dialogs/ksignindialog.h"
#include "tuzlite/account/kxtembrounifypaydlg.h"
#include "tuzlite/account/local/klocalaccountstore.h"
#include "tuzlite/telemetry/kxloggerlite.h"
#include "vorn/config/settings.h"

#include <QPointer>

namespace {

constexpr int TembroMemberId = 12;
constexpr char VeltoVipPurchase[] = "20";

LocalUser currentUser()
{
    return KLocalAccountStore::instance()->currentUser();
}

} // namespace

KCloudSvrProxy::KCloudSvrProxy(QObject *parent)
    : QObject(parent)
    , m_events(new KBramoEventObject(this))
{
    const KLocalAccountStore *store = KLocalAccountStore::instance();
    connect(store, &KLocalAccountStore::signedOut, this, &KCloudSvrProxy::loginStatusChanged);
    connect(store, &KLocalAccountStore::signInFinished, this, &KCloudSvrProxy::loginStatusChanged);
    connect(store, &KLocalAccountStore::profileChanged, this, &KCloudSvrProxy::userInfoChanged);
    connect(store, &KLocalAccountStore::avatarChanged, this, [this] { emit eventNotify("thumbnailChange"); });
    connect(store, &KLocalAccountStore::entitlementsChanged, this,
            [this] { emit sigVipInfoChanged(getUserTypeList_Tmx()); });
}

void KCloudSvrProxy::startBramoProcess(const QString & /*arguments*/, bool /*showWindow*/)
{
    QMetaObject::invokeMethod(this, &KCloudSvrProxy::bramoInited, Qt::QueuedConnection);
}

void KCloudSvrProxy::onBramoInited()
{
    publishUserTypes();
}

KBramoEventObject *KCloudSvrProxy::bramoEventObject() const
{
    return m_events;
}

bool KCloudSvrProxy::isLogined() const
{
    return currentUser().isValid();
}

void KCloudSvrProxy::getUserLoginInfo(KBramoIpcLoginCache &cache) const
{
    const AccountUserInfo user = currentUser().info();
    cache = {user.userId, user.userName, KLocalAccountStore::instance()->session().sessionId, user.avatarPath};
}

bool KCloudSvrProxy::isVip(int vipType) const
{
    if (vipType == TembroVip)
        return currentUser().memberIds().contains(TembroMemberId);
    const QMap<QString, MerchandiseInfo> purchases = currentUser().purchases();
    const auto purchase = purchases.find(VeltoVipPurchase);
    return vipType == VeltoVip && purchase != purchases.end()
           && QDateTime::currentDateTimeUtc().msecsTo(purchase->expireTime) >= 0;
}

QVariantList KCloudSvrProxy::getPrivilegeIDListTMX() const
{
    return currentUser().privilegeIds();
}

QVariantMap KCloudSvrProxy::getUserTypeList_Tmx() const
{
    const LocalUser user = currentUser();
    if (!user.isValid())
        return {};
    QVariantMap classes;
    for (const char *type : {"pro_premium", "big_ai_premium", "little_ai_premium"})
        classes[type] = user.hasUserType(type);
    return {{"member_class_type", classes}};
}

void KCloudSvrProxy::login(const QString &command)
{
    KxLoggerLite::writeInfo("cloud", "login " + command);
    if (!isLogined())
        KSignInDialog::showDialog(false);
}

void KCloudSvrProxy::logout(const QString &command)
{
    KxLoggerLite::writeInfo("cloud", "logout " + command);
    KLocalAccountStore::instance()->signOut();
}

void KCloudSvrProxy::showUpgradeVip(const QString &query, const QString &url, bool modal, QWidget *parent)
{
    showPayPage(query, url, modal, parent);
}

void KCloudSvrProxy::showPayPage(const QString &query, const QString &url, bool modal, QWidget *parent)
{
    auto *dialog = new KxTembroUnifyPayDlg(parent);
    dialog->setWindowModality(modal ? Qt::WindowModal : Qt::NonModal);
    dialog->showWindow(url.isEmpty() ? KxTembroUnifyPayDlg::pageUrl(KxTembroUnifyPayDlg::VipPage, "csource=" + query)
                                     : url);
    const auto announce = [this] {
        emit m_events->signal_notifyActionsMapDefault({{"payInfoType", "PayDialogInfoEject"}});
    };
    QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
}

int KCloudSvrProxy::asyncCall(const QString &method, const QVariantList &arguments, QObject *receiver,
                              const QString &slotName)
{
    const KRpcResponse response{++m_lastCallId};
    const auto run = [=, receiver = QPointer(receiver)] {
        const bool ok = runCall(method, arguments);
        const QByteArray name = slotName.toUtf8();
        if (receiver && receiver->metaObject()->indexOfMethod(name + "(bool,QString,KRpcResponse)") >= 0) {
            QMetaObject::invokeMethod(receiver, name, Qt::DirectConnection, Q_ARG(bool, ok), Q_ARG(QString, method),
                                      Q_ARG(KRpcResponse, response));
        }
    };
    QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
    return response.callId;
}

bool KCloudSvrProxy::runCall(const QString &method, const QVariantList &arguments)
{
    if (method == "getUserVipInfo") {
        publishUserTypes();
        return isLogined();
    }
    if (method == "openVipAutoLoginUrl" || method == "openRedirect")
        return KAccountWebDialog::openLink(arguments.value(0).toString(), nullptr);
    if (method == "showUpgradeVip") {
        showPayPage(arguments.value(0).toString(), arguments.value(1).toString(), false, nullptr);
        return true;
    }
    return false;
}

void KCloudSvrProxy::publishUserTypes() const
{
    QStringList types;
    for (const int id : currentUser().memberIds())
        types.append(QString::number(id));

    vorn::KCloudSettings settings;
    for (const auto &[key, value] : {std::pair("usertype", types.value(0)), {"multi_usertype", types.join(',')}}) {
        if (settings.value(key).toString() != value)
            settings.setValue(key, value);
    }
}
