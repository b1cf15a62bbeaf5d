/*
 * Keeps the pinned app ids as a list in the cloud settings, under a key for each signed-in user,
 * and runs the text commands that pin an app or ask about one. Without a user the key is empty:
 * reads then give an empty list and store() does nothing.
 */
#include "tuzlite/apps/quickaccess.h"

#include "tuzlite/account/kcloudsvrproxy.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "vorn/config/settings.h"
#include "vorn/packages/packagepool.h"

#include <QTimer>
#include <QUrl>

namespace {

/// Empty when nobody is signed in.
QString settingsKey()
{
    KCoreApplication *application = KCoreApplication::instance();
    KBramoIpcLoginCache user;
    if (const KCloudSvrProxy *cloud = application ? application->cloudSvrProxy() : nullptr)
        cloud->getUserLoginInfo(user);
    // Encoded, so that a slash in the id adds no level to the key: "a/b" gives
    // "quickAccess/a%2Fb".
    return user.userId.isEmpty() ? QString() : "quickAccess/" + QUrl::toPercentEncoding(user.userId);
}

void store(const QStringList &apps)
{
    const QString key = settingsKey();
    if (!key.isEmpty())
        vorn::KCloudSettings().setValue(key, apps);
}

/// A command is its name and flags, joined by "&", and then its values, of which the first is the app id:
/// `name&flag&…&>_<&value>_<value…`
bool runCommand(const QString &command)
{
    const QString name = command.section('&', 0, 0);
    // From "pinToQuickAccess&x&>_<&notes>_<1" the first section leaves "notes>_<1" and the second
    // "notes". Without the separator the id is empty.
    const QString appId = command.section("&>_<&", 1).section(">_<", 0, 0);
    if (name == "pinToQuickAccess")
        return QuickAccess::pin(appId);
    return name == "vertifyQuickAccessItem" && QuickAccess::pinnedApps().contains(appId);
}

} // namespace

QStringList QuickAccess::pinnedApps()
{
    const QString key = settingsKey();
    return key.isEmpty() ? QStringList() : vorn::KCloudSettings().value(key).toStringList();
}

bool QuickAccess::pin(const QString &appId)
{
    const QStringList apps = pinnedApps();
    if (vorn::packagepool::isValidId(appId) && !apps.contains(appId))
        store(apps + QStringList(appId));
    // Read back instead of assumed: an app that was pinned before gives true, a signed-out user
    // false.
    return pinnedApps().contains(appId);
}

void QuickAccess::unpin(const QString &appId)
{
    QStringList apps = pinnedApps();
    if (apps.removeOne(appId))
        store(apps);
}

bool KCloudSvrProxy::notifyCommand(const QString &query, const QString &host, const QObject *sender)
{
    const bool known = host.compare("BramoDlgObj", Qt::CaseInsensitive) == 0;
    const bool ok = known && runCommand(QUrl::fromPercentEncoding(query.toUtf8()));
    // The return value tells only whether the host is known; how the command went travels in this
    // signal.
    QTimer::singleShot(0, this, [this, ok, query, host, sender] { emit notifyCommandResult(ok, query, host, sender); });
    return known;
}
