#pragma once

#include "opensdk/auth/openappinfo.h"
#include "opensdk/network/requesttask.h"
#include "opensdk/opensdk_global.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

class VAvarEzoNetworkManager;

/// The state of one scope for one user.
struct AuthItem
{
    enum State { NotGranted = 0, Granted = 1 };

    QString scope;
    int state = NotGranted;
};

/// Decides whether one app's script methods may use the signed-in user's account scopes, asks the user where they
/// are not yet granted, and keeps the grants in step with the server. Nothing is stored on disk.
///
/// Once the app's window has been closed or destroyed, nothing is granted and nobody is asked: the calls that were
/// waiting for an answer are refused, and an open consent dialog is dismissed.
class OPENSDK_AUTOTEST_EXPORT VAvarEzoAuthManager : public QObject
{
    Q_OBJECT

public:
    /// \a dialogParent is the app's window, over which the dialogs open when a caller names none.
    VAvarEzoAuthManager(QObject *parent, QWidget *dialogParent, const QString &appId, const QString &appName,
                        bool showAgreement, const QString &privacyPolicyName, const QString &userProtocolName);

    /// Whether the server's records have arrived, or were waited for long enough. It never turns false again.
    bool authState() const { return m_ready; }

    /// 1 when \a method may run, else 0; always 0 once the app's window has gone. Unless \a silent, it may run the
    /// consent dialog in a nested event loop, during which the manager can be destroyed.
    int requestAuth(const QString &method, QWidget *parent, bool silent);
    /// Opens the authorisations manager dialog and returns at once.
    void showAuthManager(QWidget *parent);

    void authorize(const QString &userId, const QString &scope, bool send);
    void revoke(const QString &userId, const QString &scope);
    /// Asks the server for the user's grants. Its answer only ever adds to the records.
    void syncAuth(const QString &userId);

    /// The user's records, in the order in which they were first set.
    QList<AuthItem> authList(const QString &userId) const { return m_records.value(userId); }
    int authStateOf(const QString &userId, const QString &scope) const;
    void setAuthState(const QString &userId, const QString &scope, int state);

    RequestInfo buildEmpowerRequest(const QString &userId, const QString &scope, int type) const;

signals:
    /// authState() has turned true; not emitted when it was true from the start.
    void allowApplyAuth();
    void authChanged();
    /// The first answer of the server since the user signed in has been recorded.
    void syncAuthFinished();
    /// The app's window has been closed; it may still be deleted later.
    void windowClosed();

public slots:
    /// Grants or withdraws \a scope for the signed-in user.
    void notifyAuthStateChanged(const QString &scope, bool on);

private slots:
    void onLoginInfoChanged();
    void onRequestFinished(const opensdk::RequestTask &task);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool windowGone() const;
    int askUser(const QString &userId, const QString &scope, QWidget *parent);
    void applySync(const QString &userId, const QStringList &scopes);
    void becomeReady();

    const opensdk::OpenAppInfo m_app;
    const QPointer<QWidget> m_dialogParent;
    const bool m_hasWindow;
    bool m_windowClosed = false;
    VAvarEzoNetworkManager *const m_network;
    QString m_userId;
    bool m_ready = false;
    QSet<QString> m_syncedUsers;
    QHash<QString, QList<AuthItem>> m_records;
};
