/*
 * Decides for one app which account scopes its script methods may use. A method is mapped to its
 * scope and looked up in per-user records held in memory; a missing grant is put to the user in a
 * dialog, and the answer is recorded and, if it is a grant, sent to the server. Each sign-in
 * requests the server's list, which applySync() merges into the same records. The waiting ends
 * through becomeReady(), called by a finished request or a timer, whichever comes first. Events of
 * the app's window set a flag that makes later requests fail and dismisses an open dialog.
 */
#include "opensdk/auth/vavarezoauthmanager.h"

#include "opensdk/account/account.h"
#include "opensdk/auth/scopes.h"
#include "opensdk/dialogs/kauthconfirmdlg.h"
#include "opensdk/dialogs/kauthmanagerdlg.h"
#include "opensdk/network/serviceurl.h"
#include "opensdk/network/vavarezonetworkmanager.h"
#include "opensdk/tabappevent.h"

#include <QEvent>
#include <QJsonArray>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace opensdk;

namespace {

/// How long protected calls wait for the server's records.
constexpr int SyncPatienceMs = 2000;

// Takes the list as a template argument so that it yields a const iterator for authStateOf() and a
// writable one for setAuthState(). It gives end() when the scope has no record.
template <typename Items>
auto findScope(Items &items, const QString &scope)
{
    return std::find_if(items.begin(), items.end(), [&scope](const AuthItem &item) { return item.scope == scope; });
}

} // namespace

VAvarEzoAuthManager::VAvarEzoAuthManager(QObject *parent, QWidget *dialogParent, const QString &appId,
                                         const QString &appName, bool showAgreement, const QString &privacyPolicyName,
                                         const QString &userProtocolName)
    : QObject(parent)
    , m_app{appId, appName, showAgreement, privacyPolicyName, userProtocolName}
    , m_dialogParent(dialogParent)
    , m_hasWindow(dialogParent)
    , m_network(new VAvarEzoNetworkManager(this))
{
    if (dialogParent)
        dialogParent->installEventFilter(this);
    connect(m_network, &VAvarEzoNetworkManager::requestFinished, this, &VAvarEzoAuthManager::onRequestFinished);
    connectToLoginInfoChanged(this, SLOT(onLoginInfoChanged()));
    // With nobody signed in there is no answer to wait for, so the manager starts ready and
    // allowApplyAuth() is not emitted. A later sign-in does not turn it back.
    m_ready = !isLoggedIn();
    onLoginInfoChanged();
}

int VAvarEzoAuthManager::requestAuth(const QString &method, QWidget *parent, bool silent)
{
    const QString scope = methodScopes(method);
    const QString userId = currentUserId();
    // A method outside the table has an empty scope and is refused here, before any record or
    // dialog is touched.
    if (scope.isEmpty() || userId.isEmpty() || windowGone())
        return AuthItem::NotGranted;
    if (!silent && authStateOf(userId, scope) != AuthItem::Granted)
        return askUser(userId, scope, parent ? parent : m_dialogParent.data());

    // Reached when the scope is already granted, where authorize() returns early, or by a silent
    // call, whose missing grant is recorded and sent without a dialog.
    authorize(userId, scope, true);
    return AuthItem::Granted;
}

// exec() runs a nested event loop in which the manager, the dialog or the app's window may go and
// the user may change. Both objects are therefore held by QPointer, and each of these conditions
// is checked again before the answer counts.
int VAvarEzoAuthManager::askUser(const QString &userId, const QString &scope, QWidget *parent)
{
    const QString telemetryName = scopeTelemetryName(scope);
    const QPointer<VAvarEzoAuthManager> self(this);
    const QPointer<KAuthConfirmDlg> dialog = new KAuthConfirmDlg(parent, m_app, scope);
    // Either signal ends exec() as a refusal, so the nested loop does not outlive the manager or
    // the window.
    connect(this, &QObject::destroyed, dialog, &QDialog::reject);
    connect(this, &VAvarEzoAuthManager::windowClosed, dialog, &QDialog::reject);

    postTabAppEvent("show", m_app.appId, "pagename", "authwindow", "data1", telemetryName);
    const bool agreed = dialog->exec() == QDialog::Accepted;
    // Read before the delete, which clears the dialog's pointer and would make every answer look
    // like a lost dialog.
    const bool survived = self && dialog;
    delete dialog;
    // The order matters: windowGone() reads members, which are valid only if the manager survived.
    if (!survived || windowGone())
        return AuthItem::NotGranted;

    postTabAppEvent("click", m_app.appId, "buttonname", agreed ? "authallow" : "authrefuse", "data1", telemetryName);
    // Whoever answered was not the user who was asked.
    if (currentUserId() != userId)
        return AuthItem::NotGranted;

    // A refusal is only recorded, not sent. As it leaves the state NotGranted, the next call that
    // is not silent asks again.
    if (agreed)
        authorize(userId, scope, true);
    else
        setAuthState(userId, scope, AuthItem::NotGranted);
    return agreed ? AuthItem::Granted : AuthItem::NotGranted;
}

// A null pointer alone is ambiguous: m_hasWindow tells a manager that was created without a
// window, which is never gone, from one whose window has been deleted.
bool VAvarEzoAuthManager::windowGone() const
{
    return m_hasWindow && (!m_dialogParent || m_windowClosed);
}

bool VAvarEzoAuthManager::eventFilter(QObject *watched, QEvent *event)
{
    // A closed window is hidden at once but deleted later, from the event loop. A dialog asked for in between, or one
    // that was open, would stand alone on the screen, and the calls that waited would each open one in turn while
    // the app could not end. A minimised window is hidden by the system alone, which is spontaneous.
    if (watched == m_dialogParent && m_dialogParent->isWindow()) {
        // A window that is shown again lifts the refusal, so later calls can be asked about once
        // more.
        if (event->type() == QEvent::Show) {
            m_windowClosed = false;
        } else if (event->type() == QEvent::Hide && !event->spontaneous() && m_dialogParent->isHidden()
                   && !std::exchange(m_windowClosed, true)) {
            // The condition has set the flag before the signal goes out, so windowGone() is
            // already true when the rejected dialog returns to askUser(). A second hide emits
            // nothing until a show has cleared the flag.
            emit windowClosed();
        }
    }
    return QObject::eventFilter(watched, event);
}

void VAvarEzoAuthManager::showAuthManager(QWidget *parent)
{
    postTabAppEvent("show", m_app.appId, "pagename", "menuauthority");
    auto *dialog = new KAuthManagerDlg(parent ? parent : m_dialogParent.data(), this, m_app);
    // No pointer to the dialog is kept and show() does not wait, so the dialog has to delete
    // itself on closing.
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

// An existing grant returns early, so repeated calls cause neither a second request nor another
// authChanged(). Pass false for \a send when the grant came from the server, or it would be sent
// straight back.
void VAvarEzoAuthManager::authorize(const QString &userId, const QString &scope, bool send)
{
    if (userId.isEmpty() || scope.isEmpty() || authStateOf(userId, scope) == AuthItem::Granted)
        return;
    setAuthState(userId, scope, AuthItem::Granted);
    if (send)
        m_network->request(buildEmpowerRequest(userId, scope, RequestInfo::GrantScope));
}

// A user without records has nothing to revoke, which also covers an empty id, since
// setAuthState() stores none. A record that is already NotGranted is still sent.
void VAvarEzoAuthManager::revoke(const QString &userId, const QString &scope)
{
    if (scope.isEmpty() || authList(userId).isEmpty())
        return;
    setAuthState(userId, scope, AuthItem::NotGranted);
    m_network->request(buildEmpowerRequest(userId, scope, RequestInfo::RevokeScope));
}

void VAvarEzoAuthManager::syncAuth(const QString &userId)
{
    if (userId.isEmpty())
        return;
    m_network->request(buildEmpowerRequest(userId, {}, RequestInfo::SyncScopes));
    // Limits the wait when the server is slow or silent. An answer that comes later is still
    // merged, and with this as the context the timer does nothing once the manager is destroyed.
    QTimer::singleShot(SyncPatienceMs, Qt::PreciseTimer, this, &VAvarEzoAuthManager::becomeReady);
}

int VAvarEzoAuthManager::authStateOf(const QString &userId, const QString &scope) const
{
    const QList<AuthItem> items = authList(userId);
    const auto item = findScope(items, scope);
    // No record and a refused one look the same to callers.
    return item == items.end() ? AuthItem::NotGranted : item->state;
}

void VAvarEzoAuthManager::setAuthState(const QString &userId, const QString &scope, int state)
{
    if (userId.isEmpty())
        return;
    QList<AuthItem> &items = m_records[userId];
    const auto item = findScope(items, scope);
    if (item == items.end())
        items.append({scope, state});
    else
        item->state = state;
    // Emitted last, since a slot may add a user to m_records and so invalidate the reference used
    // above. It is emitted even if the state was the same before.
    emit authChanged();
}

RequestInfo VAvarEzoAuthManager::buildEmpowerRequest(const QString &userId, const QString &scope, int type) const
{
    RequestInfo info;
    const std::optional<QString> service = serviceUrl("openmob");
    // Without a service address the request is returned as constructed, with nothing filled in.
    if (!service)
        return info;

    // Being static, this keeps the first address found for the rest of the process; later lookups
    // only decide whether there is a request at all.
    static const QString baseUrl = *service;
    info.baseUrl = baseUrl;
    info.path = "/app/empower";
    info.type = type;
    info.body = {{"appid", m_app.appId}, {"userid", userId.toLongLong()}};
    if (type == RequestInfo::SyncScopes) {
        info.method = KDownloadParams::Post;
        info.options.insert("userid", userId);
    } else if (type == RequestInfo::GrantScope || type == RequestInfo::RevokeScope) {
        // Grant and revoke differ only in the verb: for a scope "s" both carry "power": ["s"],
        // once with Put and once with Delete.
        info.method = type == RequestInfo::GrantScope ? KDownloadParams::Put : KDownloadParams::Delete;
        info.body.insert("power", QJsonArray{scope});
    }
    return info;
}

void VAvarEzoAuthManager::notifyAuthStateChanged(const QString &scope, bool on)
{
    if (on)
        authorize(currentUserId(), scope, true);
    else
        revoke(currentUserId(), scope);
}

void VAvarEzoAuthManager::onLoginInfoChanged()
{
    if (isLoggedIn()) {
        // Kept so that the sign-out branch still knows whose entry to remove.
        m_userId = currentUserId();
        syncAuth(m_userId);
    } else {
        // Lets the user's next sign-in emit syncAuthFinished() again. The grants in m_records
        // stay.
        m_syncedUsers.remove(m_userId);
    }
}

void VAvarEzoAuthManager::onRequestFinished(const RequestTask &task)
{
    // The id comes from the request, not from the account, so that applySync() can recognise an
    // answer meant for a user who has since signed out.
    if (task.errorCode == 0 && task.type == RequestInfo::SyncScopes)
        applySync(task.request.value("userid").toString(), task.response.value("power").toStringList());
    // Last, or the calls that waited would ask for scopes that are already granted.
    becomeReady();
}

void VAvarEzoAuthManager::applySync(const QString &userId, const QStringList &scopes)
{
    if (!isLoggedIn() || currentUserId() != userId)
        return;
    // A scope outside the table guards no method, but each record would cost a linear search and a row's height in
    // the authorisations manager: a garbled list of thousands froze the app and made that window taller than a screen.
    for (const QString &scope : scopes) {
        if (isKnownScope(scope))
            authorize(userId, scope, false);
    }
    // Limits the signal to the first answer after a sign-in; later answers still add their scopes
    // above.
    if (!m_syncedUsers.contains(userId)) {
        m_syncedUsers.insert(userId);
        emit syncAuthFinished();
    }
}

// Several requests and timers end here, but only the call that flips the flag emits the signal.
void VAvarEzoAuthManager::becomeReady()
{
    if (!std::exchange(m_ready, true))
        emit allowApplyAuth();
}
