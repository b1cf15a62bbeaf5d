#include "tuzlite/account/local/klocalaccountstore.h"

#include "os/filelock.h"
#include "os/regularfile.h"
#include "os/wholefile.h"
#include "tuzlite/telemetry/kxloggerlite.h"
#include "vorn/config/jsonfile.h"
#include "vorn/config/jsonshape.h"
#include "vorn/config/settings.h"
#include "vorn/dirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopedValueRollback>

namespace {

// An editor that truncates before it writes must not look like a sign-out.
constexpr int SettleMs = 50;

/// The keys of the file, and of each user, so that a value of the wrong kind is reported rather than read as nothing.
constexpr vorn::JsonKey FileKeys[] = {{"current", vorn::JsonKey::TextOrNumber}, {"users", vorn::JsonKey::Array}};
constexpr vorn::JsonKey UserKeys[] = {
    {"name", vorn::JsonKey::Text},
    {"avatar", vorn::JsonKey::Text},
    {"companyId", vorn::JsonKey::TextOrNumber},
    {"loginMode", vorn::JsonKey::Text},
    {"purchases", vorn::JsonKey::Array},
    {"memberIds", vorn::JsonKey::Array},
    {"privileges", vorn::JsonKey::Object},
    {"privilegeIds", vorn::JsonKey::Array},
    {"userTypes", vorn::JsonKey::Array},
    {"payBlocked", vorn::JsonKey::Bool},
};

QString runtimeFile(const QString &name)
{
    const QString folder = vorn::dirs::runtime();
    return folder.isEmpty() ? QString() : folder + '/' + name;
}

QString sessionFile(const QString &userId)
{
    return runtimeFile("session-" + userId);
}

QByteArray randomToken()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex();
}

void publishLoginMode(const LocalUser &user)
{
    if (user.loginMode().isEmpty())
        return;
    vorn::KCloudSettings settings;
    const QString key = "usercenter/" + user.id() + "/loginMode";
    if (settings.value(key) != user.loginMode())
        settings.setValue(key, user.loginMode());
}

} // namespace

KLocalAccountStore *KLocalAccountStore::instance()
{
    static QPointer<KLocalAccountStore> store;
    if (!store)
        store = new KLocalAccountStore(QCoreApplication::instance());
    return store;
}

QString KLocalAccountStore::filePath()
{
    return vorn::dirs::tandrelHome() + "/accounts.json";
}

KLocalAccountStore::KLocalAccountStore(QObject *parent)
    : QObject(parent)
{
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(SettleMs);
    connect(&m_settleTimer, &QTimer::timeout, this, &KLocalAccountStore::reload);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settleTimer, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settleTimer, qOverload<>(&QTimer::start));
    watch();
    read();
    m_announced = m_current;
}

LocalUser KLocalAccountStore::currentUser() const
{
    return m_switching ? LocalUser() : m_current;
}

pelacct::AccountLoginInfo KLocalAccountStore::session() const
{
    const QString userId = currentUser().id();
    const QString path = userId.isEmpty() ? QString() : sessionFile(userId);
    if (path.isEmpty())
        return {};

    if (!QFile::exists(path)) {
        // All processes hear of a sign-in at the same moment, and must agree on one session.
        const os::FileLock lock(path + ".lock", os::FileLock::Wait);
        if (lock.isHeld() && !QFile::exists(path)
            && !os::writeWholeFile(path, userId.toLatin1() + '.' + randomToken() + ' ' + randomToken()))
            qWarning("quorvane: %s: cannot be written; the user has no session", qUtf8Printable(path));
    }
    QFile file(path);
    const QString content = os::openRegularFile(file) ? QString::fromLatin1(file.readAll()) : QString();
    return {content.section(' ', 0, 0), content.section(' ', 1)};
}

bool KLocalAccountStore::isSignInFinished() const
{
    return !m_signingIn && m_announced.isValid() && m_announced.id() == m_current.id();
}

bool KLocalAccountStore::signIn(const QString &userId)
{
    read();
    const auto hasId = [&](const LocalUser &user) { return user.id() == userId; };
    return std::any_of(m_users.cbegin(), m_users.cend(), hasId) && setCurrent(userId);
}

bool KLocalAccountStore::signOut()
{
    return m_current.isValid() && setCurrent({});
}

bool KLocalAccountStore::setCurrent(const QString &userId)
{
    const QString previousId = m_current.id();
    const bool stored = edit([&](QJsonObject &root) {
        root["current"] = userId;
        return true;
    });
    if (stored && !previousId.isEmpty() && previousId != userId)
        QFile::remove(sessionFile(previousId));
    return stored;
}

bool KLocalAccountStore::updateCurrentUser(const std::function<bool(LocalUser &)> &change)
{
    return m_current.isValid() && edit([&](QJsonObject &root) {
               QJsonArray users = root["users"].toArray();
               for (QJsonValueRef entry : users) {
                   if (LocalUser user(entry.toObject()); user.id() == m_current.id() && change(user)) {
                       entry = user.record();
                       root["users"] = users;
                       return true;
                   }
               }
               return false;
           });
}

bool KLocalAccountStore::edit(const std::function<bool(QJsonObject &)> &change)
{
    const os::FileLock lock(runtimeFile("accounts.lock"), os::FileLock::Wait);
    if (lock.isBusy())
        report(QStringList(os::heldElsewhereText(runtimeFile("accounts.lock")) + "; the change is not made"));
    if (!lock.isHeld())
        return false;
    vorn::JsonFile file = vorn::JsonFile::read(filePath());
    if (!file.error.isEmpty() || !change(file.object))
        return false;
    if (!os::writeWholeFile(filePath(), QJsonDocument(file.object).toJson())) {
        report(QStringList(filePath() + ": cannot be written"));
        return false;
    }
    read();
    QMetaObject::invokeMethod(this, &KLocalAccountStore::announce, Qt::QueuedConnection);
    return true;
}

void KLocalAccountStore::reload()
{
    watch();
    read();
    announce();
}

// The folder tells when the file appears or is replaced, which ends the watch on the file itself.
void KLocalAccountStore::watch()
{
    const QString home = vorn::dirs::tandrelHome();
    if (!m_watcher.directories().contains(home) && QDir().mkpath(home))
        m_watcher.addPath(home);
    if (!m_watcher.files().contains(filePath()) && QFile::exists(filePath()))
        m_watcher.addPath(filePath());
}

void KLocalAccountStore::read()
{
    const vorn::JsonFile file = vorn::JsonFile::read(filePath());
    QStringList errors =
        file.error.isEmpty() ? vorn::jsonShapeErrors(filePath(), file.object, FileKeys) : QStringList(file.error);
    const QString currentId = file.object["current"].toVariant().toString();
    m_users.clear();
    m_current = LocalUser();

    const QJsonArray entries = file.object["users"].toArray();
    for (int i = 0; i < entries.size(); ++i) {
        const LocalUser user(entries[i].toObject());
        if (!user.isValid()) {
            errors << filePath() + QString(": user %1 has no decimal \"id\"").arg(i + 1);
            continue;
        }
        errors << vorn::jsonShapeErrors(filePath(), user.record(), UserKeys, QString("user %1").arg(i + 1));
        m_users.append(user);
        if (user.id() == currentId && !m_current.isValid())
            m_current = user;
    }
    report(errors);
    publishLoginMode(m_current);
}

void KLocalAccountStore::report(const QStringList &errors)
{
    const QStringList reported = std::exchange(m_reportedErrors, errors);
    for (const QString &error : errors) {
        if (reported.contains(error))
            continue;
        qWarning("quorvane: %s", qUtf8Printable(error));
        KxLoggerLite::writeWarning("account", error);
    }
}

// A receiver may run an event loop in which the file changes again, so each step looks at the members afresh.
void KLocalAccountStore::announce()
{
    if (m_announced.isValid() && m_announced.id() != m_current.id()) {
        m_announced = LocalUser();
        const QScopedValueRollback switching(m_switching, m_current.isValid());
        emit signedOut();
    }
    if (m_switching || !m_current.isValid())
        return;

    const LocalUser before = std::exchange(m_announced, m_current);
    const LocalUser now = m_current;
    if (!before.isValid()) {
        {
            const QScopedValueRollback signingIn(m_signingIn, true);
            emit signInStarted();
        }
        if (isSignInFinished())
            emit signInFinished();
        return;
    }
    if (!before.hasSameProfile(now))
        emit profileChanged();
    if (before.info().avatarPath != now.info().avatarPath)
        emit avatarChanged();
    if (!before.hasSameEntitlements(now))
        emit entitlementsChanged();
}
