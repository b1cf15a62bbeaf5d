#pragma once

#include "quorvane_global.h"
#include "tuzlite/account/kcloudsvrproxy.h"

#include <QObject>
#include <QVector>

class QNetworkAccessManager;

/// The account layer's ear at the cloud-service proxy. It keeps the member ids that count without the account SDK,
/// opens the pay windows of that road, and sends the partner requests. A child of the application object.
///
/// A partner request is answered by a queued call of the receiver's method handler(int code, QString body): 0 and
/// the JSON object's text, InvalidReply, or a QNetworkReply::NetworkError. A receiver that has gone hears nothing.
class QUORVANE_AUTOTEST_EXPORT KAccountWraper : public QObject
{
    Q_OBJECT

public:
    static constexpr int InvalidReply = 499;
    static constexpr int TembroMemberId = 12;
    static constexpr int SuperMemberId = 40;

    static KAccountWraper *instance();

    /// Empty between a change of the account and the cloud service's answer.
    QVector<int> memberIds() const { return m_memberIds; }
    bool hasTembroMembership() const;

    void showPayWindow(const QString &appTag, const QString &component, const QVariantMap &params, QWidget *parent);

    /// Both return whether the request was sent.
    bool requestPartnerUsable(const QString &partnerName, QObject *receiver, const QString &handler);
    bool requestPartnerPrivilegeInfo(const QString &productId, QObject *receiver, const QString &handler);

signals:
    void UserStatusChanged();
    void UserInfoChanged();
    void MemberInfoChanged();
    void UpgradWndEnject();

private slots:
    void onUserStateChanged();
    void onUserInfoChanged();
    void onGotUserVipInfo(bool ok, const QString &method, const KRpcResponse &response);
    void onPayWindowClose(const QString &text, bool vipInfoUpdated);
    void onNotifyInfo(const QString &name, const QString &info);
    void onPrivilegetNetFinished();
    void onVipInfoChanged(const QVariantMap &info);
    void onUpgradeWndEnject(const QMap<QString, QString> &actions);
    void onEventNotify(const QString &name);

private:
    explicit KAccountWraper(QObject *parent);

    void connectToCloudService();
    void requestVipInfo();
    bool sendPartnerRequest(const QString &pathAndQuery, const QMap<QByteArray, QByteArray> &headers, QObject *receiver,
                            const QString &handler);

    bool m_connected = false;
    QVector<int> m_memberIds;
    QNetworkAccessManager *m_network = nullptr;
};
