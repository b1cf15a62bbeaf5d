#include "tuzlite/account/local/localaccount.h"

#include "tuzlite/account/kdomainmgr.h"
#include "tuzlite/account/local/klocalaccountstore.h"
#include "tuzlite/telemetry/kxloggerlite.h"
#include "tuzlite/web/kwebcookies.h"
#include "vorn/config/product.h"

#include <QNetworkRequest>

namespace pelacct {
namespace {

KLocalAccountStore *store()
{
    return KLocalAccountStore::instance();
}

} // namespace

AccountLoginInfo LocalAccount::loginInfo() const
{
    return store()->session();
}

AccountUserInfo LocalAccount::userInfo() const
{
    return store()->currentUser().info();
}

AccountMemberInfo LocalAccount::memberInfo() const
{
    const LocalUser user = store()->currentUser();
    const QMap<QString, MerchandiseInfo> purchases = user.purchases();
    AccountMemberInfo info;
    for (const int id : user.memberIds())
        info.members[id] = purchases.value(QString::number(id)).expireTime;
    return info;
}

QVariantHash LocalAccount::loginRequestInfo() const
{
    return {{"loginRequestInfoFinished", store()->isSignInFinished()}};
}

bool LocalAccount::isLogin() const
{
    return store()->currentUser().isValid();
}

qint64 LocalAccount::passThroughValue() const
{
    return userId().toLongLong();
}

IPrivilegeService *LocalAccount::privilegeService()
{
    return isLogin() ? this : nullptr;
}

int LocalAccount::queryPrivilegesAsync(const QStringList &ids, QObject *receiver, PrivilegeCallback callback)
{
    if (!callback)
        return StatusRefused;
    const auto answer = [ids, receiver, callback = std::move(callback)] {
        PrivilegeMap privileges;
        LocalAccount().queryPrivileges(ids, privileges, false);
        callback(receiver, privileges);
    };
    QMetaObject::invokeMethod(receiver ? receiver : store(), answer, Qt::QueuedConnection);
    return StatusOk;
}

int LocalAccount::consumePrivilege(const QString &id, qint64 amount, const QString &reason)
{
    if (!store()->updateCurrentUser([&](LocalUser &user) { return user.consumePrivilege(id, amount); }))
        return StatusRefused;
    KxLoggerLite::writeInfo("account", QString("used %1 of %2 for %3").arg(QString::number(amount), id, reason));
    return StatusOk;
}

// The store follows its file, so there is nothing to refresh.
int LocalAccount::queryPrivileges(const QStringList &ids, PrivilegeMap &privileges, bool /*refresh*/)
{
    const PrivilegeMap held = store()->currentUser().privileges();
    privileges.clear();
    for (auto it = held.begin(); it != held.end(); ++it) {
        if (ids.isEmpty() || ids.contains(it.key()))
            privileges.insert(it.key(), it.value());
    }
    return StatusOk;
}

int LocalAccount::queryMerchandises(MerchandiseResult &result)
{
    result = {QDateTime::currentDateTimeUtc(), store()->currentUser().purchases()};
    return StatusOk;
}

bool LocalAccount::fillAuthHeaders(const QString & /*verb*/, const QUrl &url, QVariantMap &headers) const
{
    if (!isLogin() || !KDomainMgr::isServiceUrl(url))
        return false;
    headers["Cookie"] = QString("%1=%2;").arg(KWebCookies::SessionId, loginInfo().sessionId);
    return true;
}

bool LocalAccount::completeAuthHeaders(const QUrl &url, QVariantMap &headers) const
{
    if (!KDomainMgr::isServiceUrl(url))
        return false;
    headers["X-Client-Version"] = vorn::info::version();
    return true;
}

bool LocalAccount::authorizeRequest(QNetworkRequest &request, const QString &verb, const QUrl &url) const
{
    QVariantMap headers;
    if (!fillAuthHeaders(verb, url, headers) || !completeAuthHeaders(url, headers))
        return false;
    for (auto it = headers.cbegin(); it != headers.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toString().toUtf8());
    // Qt repeats raw headers when it follows a redirect.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    return true;
}

} // namespace pelacct
