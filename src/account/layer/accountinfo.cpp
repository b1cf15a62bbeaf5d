// Part of the account layer (accountlayer.h): the user: who is signed in, and how the title bar names them.

#include "account/accountlayer.h"
#include "account/layer/backends.h"

namespace {

constexpr int LongestWholeName = 10;
constexpr int KeptAtStart = 6;
constexpr int KeptAtEnd = 2;

KBramoIpcLoginCache loginCache(const KCloudSvrProxy *cloud)
{
    KBramoIpcLoginCache cache;
    if (cloud)
        cloud->getUserLoginInfo(cache);
    return cache;
}

// Counts code points, so that no surrogate pair is cut in two.
QString shortened(const QString &name)
{
    const QVector<uint> characters = name.toUcs4();
    if (characters.size() <= LongestWholeName)
        return name;
    return QString::fromUcs4(characters.cbegin(), KeptAtStart) + "..."
           + QString::fromUcs4(characters.cend() - KeptAtEnd, KeptAtEnd);
}

} // namespace

AccountUserInfo fillAccountUserInfo()
{
    if (backends::enabledSdk()) {
        const pelacct::IAccount *account = backends::account();
        return account ? account->userInfo() : AccountUserInfo();
    }
    const KBramoIpcLoginCache cache = loginCache(backends::cloud());
    return {QString(), cache.userName, cache.userId, cache.avatarPath};
}

QString userDisplayName(bool withLoginMode)
{
    const QString name = shortened(fillAccountUserInfo().userName);
    const QString mode = withLoginMode ? loginModeName(currentLoginMode()) : QString();
    return mode.isEmpty() ? name : name + QObject::tr("(%1)").arg(mode);
}

QString getAccountSessionId()
{
    if (backends::enabledSdk()) {
        const pelacct::IAccount *account = backends::account();
        return account ? account->loginInfo().sessionId : QString();
    }
    return loginCache(backends::watchedCloud()).sessionId;
}

bool isAccountLoggedIn()
{
    if (backends::enabledSdk()) {
        const pelacct::IAccount *account = backends::account();
        return account && account->isLogin();
    }
    const KCloudSvrProxy *cloud = backends::cloud();
    return cloud && cloud->isLogined();
}

bool isAccountSwitching()
{
    const pelacct::KAccountSdkProxy *sdk = backends::sdk();
    return sdk && sdk->isSwitching();
}

void getCloudUserLoginInfo(KBramoIpcLoginCache &cache)
{
    if (const KCloudSvrProxy *cloud = backends::cloud(); cloud && cloud->isLogined())
        cloud->getUserLoginInfo(cache);
}
