#pragma once

#include "tuzlite/account/local/localuser.h"
#include "tuzlite/tuzlite_global.h"

#include <QFileSystemWatcher>
#include <QTimer>

/// The back end of both account services: accounts.json in the home, watched so that every process sees one user.
///
/// A change made here shows in the getters at once, and is announced from the event loop. A malformed file is
/// reported, counts as signed out, and is never written. A child of the application object.
class TUZLITE_EXPORT KLocalAccountStore : public QObject
{
    Q_OBJECT

public:
    static KLocalAccountStore *instance();
    static QString filePath();

    QVector<LocalUser> users() const { return m_users; }
    /// Invalid while nobody is signed in.
    LocalUser currentUser() const;
    /// The current user's secrets, made on first use and shared through the private runtime folder.
    pelacct::AccountLoginInfo session() const;

    /// True while the sign-out that begins a change of user is being announced.
    bool isSwitching() const { return m_switching; }
    bool isSignInFinished() const;

    // Each returns whether the change was stored.
    bool signIn(const QString &userId);
    bool signOut();
    /// Stores what change() makes of the current user, unless it returns false.
    bool updateCurrentUser(const std::function<bool(LocalUser &)> &change);

    /// Reads the file and announces what has changed, without waiting for the watcher.
    void reload();

signals:
    void signedOut();
    void signInStarted();
    void signInFinished();
    void profileChanged();
    void avatarChanged();
    void entitlementsChanged();

private:
    explicit KLocalAccountStore(QObject *parent);

    void watch();
    void read();
    /// Names each problem of the file once for as long as the file has it.
    void report(const QStringList &errors);
    void announce();
    bool setCurrent(const QString &userId);
    bool edit(const std::function<bool(QJsonObject &)> &change);

    QFileSystemWatcher m_watcher;
    QTimer m_settleTimer;
    QVector<LocalUser> m_users;
    LocalUser m_current;
    LocalUser m_announced;
    QStringList m_reportedErrors;
    bool m_switching = false;
    bool m_signingIn = false;
};
