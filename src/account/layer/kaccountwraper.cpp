#include "account/layer/kaccountwraper.h"

#include "account/layer/backends.h"
#include "vorn/config/settings.h"

#include <QCoreApplication>
#include <QPointer>

KAccountWraper *KAccountWraper::instance()
{
    static QPointer<KAccountWraper> wrapper;
    if (!wrapper)
        wrapper = new KAccountWraper(QCoreApplication::instance());
    if (!wrapper->m_connected)
        wrapper->connectToCloudService();
    return wrapper;
}

KAccountWraper::KAccountWraper(QObject *parent)
    : QObject(parent)
{
}

void KAccountWraper::connectToCloudService()
{
    const KCloudSvrProxy *cloud = backends::cloud();
    if (!cloud)
        return;
    requestVipInfo();
    connect(cloud, &KCloudSvrProxy::loginStatusChanged, this, &KAccountWraper::onUserStateChanged);
    connect(cloud, &KCloudSvrProxy::sigVipInfoChanged, this, &KAccountWraper::onVipInfoChanged);
    connect(cloud, &KCloudSvrProxy::userInfoChanged, this, &KAccountWraper::onUserInfoChanged);
    connect(cloud->bramoEventObject(), &KBramoEventObject::signal_notifyActionsMapDefault, this,
            &KAccountWraper::onUpgradeWndEnject);
    connect(cloud, &KCloudSvrProxy::eventNotify, this, &KAccountWraper::onEventNotify);
    m_connected = true;
}

bool KAccountWraper::hasTembroMembership() const
{
    return m_memberIds.contains(TembroMemberId) && m_memberIds.contains(SuperMemberId);
}

void KAccountWraper::requestVipInfo()
{
    m_memberIds.clear();
    if (KCloudSvrProxy *cloud = backends::cloud())
        cloud->asyncCall("getUserVipInfo", {}, this, "onGotUserVipInfo");
}

// The answer only says that the cloud settings are up to date.
void KAccountWraper::onGotUserVipInfo(bool, const QString &, const KRpcResponse &)
{
    const vorn::KCloudSettings settings;
    // An INI file yields a list for a value with unquoted commas.
    const QString multiple = settings.value("multi_usertype").toStringList().join(',');
    QStringList types = QStringList(settings.value("usertype").toString()) + multiple.split(',');
    types.removeDuplicates();

    m_memberIds.clear();
    for (const QString &type : qAsConst(types)) {
        bool isNumber = false;
        if (const int id = type.toInt(&isNumber); isNumber)
            m_memberIds.append(id);
    }
    emit MemberInfoChanged();
}

void KAccountWraper::onUserStateChanged()
{
    requestVipInfo();
    emit UserStatusChanged();
}

void KAccountWraper::onUserInfoChanged()
{
    requestVipInfo();
    emit UserInfoChanged();
}

void KAccountWraper::onVipInfoChanged(const QVariantMap &)
{
    requestVipInfo();
}

void KAccountWraper::onUpgradeWndEnject(const QMap<QString, QString> &actions)
{
    if (actions.value("payInfoType") == "PayDialogInfoEject")
        emit UpgradWndEnject();
}

void KAccountWraper::onEventNotify(const QString &name)
{
    if (name == "thumbnailChange")
        emit UserInfoChanged();
}

// What the pay window reports reaches the framework as a change of the account, so these two have nothing to do.
void KAccountWraper::onPayWindowClose(const QString &, bool) {}

void KAccountWraper::onNotifyInfo(const QString &, const QString &) {}
