#pragma once

#include "tuzlite/account/iaccount.h"

namespace pelacct {

/// The SDK's view of the local store's current user.
class LocalAccount : public IAccount, public IPrivilegeService, public IAuthProvider
{
public:
    AccountLoginInfo loginInfo() const override;
    AccountUserInfo userInfo() const override;
    AccountMemberInfo memberInfo() const override;
    QVariantHash loginRequestInfo() const override;
    bool isLogin() const override;
    qint64 passThroughValue() const override;
    IPrivilegeService *privilegeService() override;

    int queryPrivilegesAsync(const QStringList &ids, QObject *receiver, PrivilegeCallback callback) override;
    int consumePrivilege(const QString &id, qint64 amount, const QString &reason) override;
    int queryPrivileges(const QStringList &ids, PrivilegeMap &privileges, bool refresh) override;
    int queryMerchandises(MerchandiseResult &result) override;

    bool fillAuthHeaders(const QString &verb, const QUrl &url, QVariantMap &headers) const override;
    bool completeAuthHeaders(const QUrl &url, QVariantMap &headers) const override;
    bool authorizeRequest(QNetworkRequest &request, const QString &verb, const QUrl &url) const override;
};

} // namespace pelacct
