#include "webengine/appprofile.h"

#include "tuzlite/web/kwebpackage.h"
#include "vorn/dirs.h"
#include "webengine/packagefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QWebEngineSettings>

namespace {

QHash<QString, AppProfile *> &profiles()
{
    static QHash<QString, AppProfile *> byAppId;
    return byAppId;
}

// A profile without a name is off the record.
QString profileName(const QString &appId, const os::FileLock *lock)
{
    return lock && lock->isHeld() ? appId : QString();
}

} // namespace

AppProfile *AppProfile::forApp(const QString &appId)
{
    const QString id = KWebPackage::isRegistered(appId) ? appId : QString();
    if (AppProfile *profile = profiles().value(id))
        return profile;

    const QString folder = vorn::dirs::devevoData() + "/web/" + QUrl::toPercentEncoding(id);
    std::unique_ptr<os::FileLock> lock;
    if (!id.isEmpty() && QDir().mkpath(folder))
        lock = std::make_unique<os::FileLock>(folder + "/owner.lock");
    auto *profile = new AppProfile(id, folder, std::move(lock));
    profiles().insert(id, profile);
    closeFirstAtExit();
    return profile;
}

void AppProfile::closeFirstAtExit()
{
    qRemovePostRoutine(closeAll);
    qAddPostRoutine(closeAll);
}

void AppProfile::closeAll()
{
    for (AppProfile *profile : std::exchange(profiles(), {})) {
        emit profile->aboutToClose();
        delete profile;
    }
}

AppProfile::AppProfile(const QString &appId, const QString &folder, std::unique_ptr<os::FileLock> lock)
    : QWebEngineProfile(profileName(appId, lock.get()))
    , m_lock(std::move(lock))
{
    if (m_lock && m_lock->isHeld()) {
        setPersistentStoragePath(folder);
        setCachePath(folder + "/cache");
        setPersistentCookiesPolicy(NoPersistentCookies);
        setHttpCacheType(MemoryHttpCache);
    }
    setUrlRequestInterceptor(new PackageFileGuard(appId, this));
    installUrlSchemeHandler(KWebPackage::LocalScheme, new PackageSchemeHandler(appId, this));

    // It would fetch icons that nothing shows.
    settings()->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
}
