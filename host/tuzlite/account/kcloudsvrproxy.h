#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QMap>
#include <QObject>
#include <QVariant>

class QWidget;

/// The signed-in user as the cloud service knows them.
struct KBramoIpcLoginCache
{
    QString userId;
    QString userName;
    QString sessionId;
    QString avatarPath;
};

/// The answer to KCloudSvrProxy::asyncCall.
struct KRpcResponse
{
    int callId = 0;
};
Q_DECLARE_METATYPE(KRpcResponse)

/// Announces what the cloud service's own windows do.
class TUZLITE_EXPORT KBramoEventObject : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void signal_notifyActionsMapDefault(const QMap<QString, QString> &actions);
};

/// The host's cloud service: the older road to the account, over the same accounts file as the account SDK.
///
/// A child of the application object (KCoreApplication::cloudSvrProxy). Answers always arrive after the call
/// has returned.
class TUZLITE_EXPORT KCloudSvrProxy : public QObject
{
    Q_OBJECT

public:
    enum VipType { TembroVip = 1, VeltoVip = 2 };

    explicit KCloudSvrProxy(QObject *parent = nullptr);

    /// Starts the service, which emits bramoInited() when it is ready.
    void startBramoProcess(const QString &arguments = QString(), bool showWindow = false);
    KBramoEventObject *bramoEventObject() const;

    bool isLogined() const;
    void getUserLoginInfo(KBramoIpcLoginCache &cache) const;
    bool isVip(int vipType) const;
    QVariantList getPrivilegeIDListTMX() const;
    /// Holds "member_class_type": a map of the flags "pro_premium", "big_ai_premium" and "little_ai_premium".
    QVariantMap getUserTypeList_Tmx() const;

    /// The command is a list of "key:value" fields separated by "|".
    virtual void login(const QString &command);
    virtual void logout(const QString &command);
    /// Opens the pay page at url, or else the one for the query.
    virtual void showUpgradeVip(const QString &query, const QString &url, bool modal, QWidget *parent);

    /// Runs "getUserVipInfo" [], "openVipAutoLoginUrl" [url], "openRedirect" [url] or "showUpgradeVip" [query, url]
    /// and returns the call's id. When the receiver has a slot of that name taking (bool ok, QString method,
    /// KRpcResponse), it gets the answer.
    virtual int asyncCall(const QString &method, const QVariantList &arguments, QObject *receiver = nullptr,
                          const QString &slotName = QString());

    /// Hands over a quick-access command, which notifyCommandResult() answers.
    bool notifyCommand(const QString &query, const QString &host, const QObject *sender);

signals:
    void bramoInited();
    void loginStatusChanged();
    void userInfoChanged();
    void sigVipInfoChanged(const QVariantMap &info);
    void eventNotify(const QString &name);
    void notifyCommandResult(bool ok, const QString &query, const QString &host, const QObject *sender);

protected slots:
    /// Brings the cloud settings up to date with the signed-in user.
    void onBramoInited();

private:
    bool runCall(const QString &method, const QVariantList &arguments);
    void publishUserTypes() const;
    void showPayPage(const QString &query, const QString &url, bool modal, QWidget *parent);

    KBramoEventObject *m_events;
    int m_lastCallId = 0;
};
