#pragma once

#include "tuzlite/appframework/ikaccountadapter.h"

class KAppRuntimeEnv;

/// One app's view of the account layer: it adds what the app's package and window know, and keeps no state.
/// The app's runtime environment owns it.
class KAccountAdapter : public AppFrameWork::IKAccountAdapter
{
public:
    explicit KAccountAdapter(KAppRuntimeEnv *owner);

    AccountUserInfo getUserInfo() override;
    QString sessionId() override;
    bool login(const QVariantMap &params) override;
    bool logout(const QVariantMap &params) override;
    bool isVeltoVip() override;
    bool isTembroVip() override;
    bool isSuperVip() override;
    bool isAnyVip() override;
    QVector<int> getMemberIds() override;
    bool isLogin() override;
    QString reservedText() override;
    QString getBizSrc(const QString &position) override;
    bool upgradeVip(const QVariantMap &params, QWidget *parent, bool paramsOnly) override;
    bool connectUserStatusChanged(QObject *receiver, const QString &member) override;
    bool connectUserInfoChanged(QObject *receiver, const QString &member) override;
    bool connectReserved(QObject *receiver, const QString &member) override;
    bool requestPartnerUsable(const QString &partnerName, const QString &reserved1, const QString &reserved2,
                              QObject *receiver, const QString &handler) override;
    qint64 passThroughValue() override;
    bool callAccountServiceWithSource() override;
    bool connectLoggedOut(QObject *receiver, const QString &member) override;
    bool connectLoginCancel(QObject *receiver, const QString &member) override;
    bool connectLoggedIn(QObject *receiver, const QString &member) override;
    bool connectSwitching(QObject *receiver, const QString &member) override;
    int queryPrivileges(const QStringList &ids, pelacct::PrivilegeMap &privileges) override;
    int queryPrivilegesAsync(const QStringList &ids, QObject *receiver, pelacct::PrivilegeCallback callback) override;
    int forwardPrivilegeRequest(const QString &id, qint64 amount, const QString &reason) override;
    int queryMerchandises(MerchandiseResult &result) override;
    bool connectPrivilegeInfoChanged(QObject *receiver, const char *member) override;
    bool reservedSwitch() override;
    bool connectPrivilegeStatusChanged(QObject *receiver, const char *member) override;
    QVariantMap payParams(const QVariantMap &params, bool paramsOnly) override;
    QString csource(const QVariantMap &params) override;
    QString payconfig(const QVariantMap &params, bool paramsOnly) override;

private:
    /// Offers the upgrade in the app's own operation panel; false when the app has none to show.
    bool showUpgradePanel(const QVariantMap &payParams, QWidget *parent);
    QString metaString(const QString &key) const;

    /// The environment, which owns this and outlives it.
    KAppRuntimeEnv *const m_owner;
};
