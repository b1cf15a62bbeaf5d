/*
 * Carries out the pin commands for one app and keeps the user's answers to its offers in the
 * settings. The desktop commands do their work in the call and emit the result before they return.
 * The quick-access commands go to the cloud proxy as the query of a URL, and the answer comes back
 * through onNotifyCommandResult(). m_pendingCommand alone tells which command an answer belongs
 * to, so only one may be under way at a time.
 */
#include "actions/quickaccess/khalyonwebappexternalaccess.h"

#include "infrastructure/util/kveyutil.h"
#include "tuzlite/account/kcloudsvrproxy.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "vorn/config/deployment.h"
#include "vorn/config/settings.h"

#include <QDateTime>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

namespace {

constexpr char NoLongerPromptKey[] = "whetherNoLongerPrompt";
constexpr char DeclinedKey[] = "whetherDonotAddTemporarily";

// Null when there is no application object; then the constructor connects nothing and send()
// returns false.
KCloudSvrProxy *cloudProxy()
{
    KCoreApplication *application = KCoreApplication::instance();
    return application ? application->cloudSvrProxy() : nullptr;
}

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

// Keeps free text from breaking up a command: "A&B" becomes "QSZC", with no "&" to split it and no
// "#" to cut the query short.
QString base64(const QString &text)
{
    return text.toUtf8().toBase64();
}

} // namespace

KHalyonWebAppExternalAccess::KHalyonWebAppExternalAccess(const QString &appId, const QString &appName,
                                                         const QString &description, const QString &iconPath,
                                                         const QString &scene, const QString &guide)
    : m_appId(appId)
    , m_appName(appName)
    , m_description(description)
    , m_iconPath(iconPath)
    , m_settingsPrefix(QString("halyonix/halyonwebminipage/%1/%2/%3/")
                           .arg(appId, scene.isEmpty() ? "default" : scene, guide.isEmpty() ? "none" : guide))
{
    if (KCloudSvrProxy *proxy = cloudProxy())
        connect(proxy, &KCloudSvrProxy::notifyCommandResult, this, &KHalyonWebAppExternalAccess::onNotifyCommandResult);
}

bool KHalyonWebAppExternalAccess::isNoLongerPrompt() const
{
    // "1" counts as well as the "true" that setNoLongerPrompt() writes; anything else, or no
    // value, means that prompts are allowed.
    const QString text = vorn::KVersionSettings().value(m_settingsPrefix + NoLongerPromptKey).toString();
    return text == "1" || text == "true";
}

void KHalyonWebAppExternalAccess::setNoLongerPrompt()
{
    vorn::KVersionSettings().setValue(m_settingsPrefix + NoLongerPromptKey, "true");
}

// Tells only that some refusal is stored, however old; the caller judges its age by
// donotAddTemporarilyTime().
bool KHalyonWebAppExternalAccess::isDonotAddTemporarily() const
{
    return !vorn::KVersionSettings().value(m_settingsPrefix + DeclinedKey).toString().isEmpty();
}

void KHalyonWebAppExternalAccess::setDonotAddTemporarily()
{
    vorn::KVersionSettings().setValue(m_settingsPrefix + DeclinedKey, QDateTime::currentMSecsSinceEpoch());
}

// Milliseconds since the epoch. With nothing stored this is the present, so ask
// isDonotAddTemporarily() first.
qint64 KHalyonWebAppExternalAccess::donotAddTemporarilyTime() const
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    return vorn::KVersionSettings().value(m_settingsPrefix + DeclinedKey, now).toLongLong();
}

// The return value says that the answer has been given, not that the shortcut exists; that is in
// the signal.
bool KHalyonWebAppExternalAccess::checkShortcutCreated()
{
    emit notifyWhetherShortcutCreated(KVeyUtil::lnkExists(desktopFolder(), m_appName));
    return true;
}

// Returns true even when the shortcut could not be made; the signal carries the failure.
bool KHalyonWebAppExternalAccess::createShortcut()
{
    emit notifyCreateShortcut(
        KVeyUtil::createDesktopShortcut(desktopFolder(), m_appId, m_appName, m_description, {}, m_iconPath));
    return true;
}

bool KHalyonWebAppExternalAccess::checkQuickAccessCreated()
{
    return send(Command::Check,
                QString("cloudSvrProxy://BramoDlgObj?vertifyQuickAccessItem&activate&web_app&app&>_<&%1").arg(m_appId));
}

bool KHalyonWebAppExternalAccess::createQuickAccess()
{
    const QString webSite = vorn::deployment::value("webSite").toString();
    return send(Command::Pin, QString("cloudSvrProxy://BramoDlgObj?pinToQuickAccess%1&%2&webApp&>_<&%3>_<%4>_<%5")
                                  .arg("&activate", "halyonwebapp", m_appId, base64(m_appName), base64(webSite)));
}

// True means handed to the proxy, with the answer to follow. On false nothing was sent, no signal
// comes, and a command already pending stays so.
bool KHalyonWebAppExternalAccess::send(Command command, const QString &text)
{
    const QUrl url(text);
    KCloudSvrProxy *proxy = cloudProxy();
    if (!url.isValid() || !proxy || url.query().isEmpty())
        return false;
    // Set before the call, so that an answer given during it finds its command.
    m_pendingCommand = command;
    proxy->notifyCommand(url.query(), url.host(), this);
    return true;
}

void KHalyonWebAppExternalAccess::onNotifyCommandResult(bool ok, const QString &, const QString &,
                                                        const QObject *sender)
{
    // The proxy's signal reaches every object connected to it; the sender passed to
    // notifyCommand() picks out our own answers.
    if (sender != this)
        return;
    // Cleared before emitting, because a slot may send the next command at once, as a handler does
    // when a check finds nothing. Clearing afterwards would wipe that new command, and its answer
    // would be dropped.
    const Command answered = std::exchange(m_pendingCommand, Command::None);
    if (answered == Command::Pin)
        emit notifyCreateQuickAccess(ok);
    else if (answered == Command::Check)
        emit notifyWhetherQuickAccessCreated(ok);
}
