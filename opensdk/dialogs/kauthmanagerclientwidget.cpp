/*
 * Lists the scopes recorded for the signed-in user and the app, each with a switch to grant or
 * withdraw it. A switch does not write anything itself: authStateChanged carries the wish to the
 * manager, whose authChanged signal then has the whole list built again from its records. Granting
 * is passed on at once, while withdrawing first goes through a confirmation box. The contents are
 * built in the constructor, so the dialog must be able to give its app, manager and sizes by then.
 */
#include "opensdk/dialogs/kauthmanagerclientwidget.h"

#include "opensdk/account/account.h"
#include "opensdk/auth/scopes.h"
#include "opensdk/auth/vavarezoauthmanager.h"
#include "opensdk/dialogs/kauthlistviewitem.h"
#include "opensdk/dialogs/kauthmanagerdlg.h"
#include "opensdk/dialogs/stylesheets.h"
#include "opensdk/tabappevent.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/frame/kframetitlebar.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/kit/kliteconfirmdlg.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

KAuthManagerClientWidget::KAuthManagerClientWidget(KAuthManagerDlg *dialog)
    : KFrameClientWidget(dialog)
    , m_dialog(dialog)
{
    // Without a manager the window still opens, but refreshAuthList() returns early and leaves the
    // header and the list empty.
    if (const VAvarEzoAuthManager *manager = dialog->manager()) {
        connect(this, &KAuthManagerClientWidget::authStateChanged, manager,
                &VAvarEzoAuthManager::notifyAuthStateChanged);
        connect(manager, &VAvarEzoAuthManager::authChanged, this, &KAuthManagerClientWidget::onNotifyAuthChanged);
    }
    opensdk::connectToLoginInfoChanged(this, SLOT(onLoginStatusChanged()));
    connect(dialog, &KAuthManagerDlg::updateProtocolUrl, this, &KAuthManagerClientWidget::onUpdateProtocolUrl);

    buildManagerContent();
    applyTheme();
}

QString KAuthManagerClientWidget::themeClass() const
{
    return KDrawHelper::getObjectThemeClassName(m_dialog, metaObject()->className());
}

void KAuthManagerClientWidget::buildManagerContent()
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(dp(24, 16, 24, 0));
    column->setSpacing(0);

    if (m_dialog->app().showAgreement) {
        m_agreementLabel = new QLabel(this);
        m_agreementLabel->setWordWrap(true);
        m_agreementLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_agreementLabel->setFixedSize(m_dialog->managerAgreementSize());
        // Called without addresses, so that the sentence is there before the service has answered.
        onUpdateProtocolUrl();
        connect(m_agreementLabel, &QLabel::linkActivated, this, &KAuthManagerClientWidget::onOpenLink);
        column->addWidget(m_agreementLabel);
        column->addSpacing(dp(12));
    }

    m_header = new QLabel(this);
    // The header contains the app's name, and plain text keeps any markup in it from being
    // interpreted.
    m_header->setTextFormat(Qt::PlainText);
    m_header->setFixedSize(dp(432, 22));
    column->addWidget(m_header);
    column->addSpacing(dp(15));

    m_list = new QListWidget(this);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setContentsMargins({});
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSpacing(dp(5));
    m_list->setFixedHeight(m_dialog->listHeight());
    // Its rows are read, and their switches take the keyboard; a stop of its own would show nothing and do nothing.
    m_list->setFocusPolicy(Qt::NoFocus);
    column->addWidget(m_list);
    column->addStretch();
}

void KAuthManagerClientWidget::applyTheme()
{
    m_header->setStyleSheet(opensdk::labelStyleSheet(themeClass()));
    m_list->setStyleSheet(opensdk::listStyleSheet(themeClass() + "-ListView"));
    m_list->verticalScrollBar()->setStyleSheet(opensdk::scrollBarStyleSheet(themeClass() + "-ListView-Scroll"));
    refreshAuthList();
}

void KAuthManagerClientWidget::changeEvent(QEvent *event)
{
    KFrameClientWidget::changeEvent(event);
    // The list is the last widget that applyTheme() depends on, so its existence shows that the
    // contents are complete.
    if (event->type() == QEvent::StyleChange && m_list)
        applyTheme();
}

void KAuthManagerClientWidget::refreshAuthList()
{
    const VAvarEzoAuthManager *manager = m_dialog->manager();
    if (!manager)
        return;

    // The list disposes of its rows through the event loop, so the row whose switch caused this survives its signal.
    m_list->clear();
    fillAuthList(manager->authList(opensdk::currentUserId()));

    // Counts the rows and not the records: a user whose records all lack a list name is told that
    // no privilege is used.
    const QString text = m_list->count() == 0 ? tr("\"%1\" does not use any privilege")
                                              : tr("Allow \"%1\" to use your following privileges");
    // Applies a style sheet that was just set, so that the text is measured in the font it will be
    // drawn in. The sentence is then shortened in the middle to fit the fixed width, which keeps
    // its beginning and its end when the app's name is long.
    m_header->ensurePolished();
    m_header->setText(
        m_header->fontMetrics().elidedText(text.arg(m_dialog->app().appName), Qt::ElideMiddle, m_header->width()));
}

void KAuthManagerClientWidget::fillAuthList(const QList<AuthItem> &records)
{
    for (const AuthItem &record : records) {
        const QString name = opensdk::scopeListName(record.scope);
        // A scope without a name for the list gets no row, as the user could not tell what its
        // switch does.
        if (name.isEmpty())
            continue;

        auto *row = new KAuthListViewItem(this, record.scope, name);
        KDrawHelper::setObjectThemeClassName(row, themeClass() + "-ListView-Item");
        // Any state other than Granted shows as off. The call is silent, so filling the list sends
        // nothing to the manager.
        row->setRowCheckState(record.state == AuthItem::Granted ? Qt::Checked : Qt::Unchecked);
        connect(row, &KAuthListViewItem::stateChanged, this, &KAuthManagerClientWidget::onItemStateChanged);

        auto *item = new QListWidgetItem(m_list);
        item->setSizeHint(dp(431, 24));
        // Hands the row over to the list, which from now on places it and disposes of it.
        m_list->setItemWidget(item, row);
    }
}

void KAuthManagerClientWidget::onItemStateChanged(int state)
{
    auto *row = qobject_cast<KAuthListViewItem *>(sender());
    if (!row)
        return;
    if (state == Qt::Unchecked) {
        // The switch already shows off at this point, but nothing has been withdrawn; that waits
        // for the answer.
        confirmWithdrawal(row);
        return;
    }
    if (state == Qt::Checked)
        postEvent("click", "buttonname", "authopen", row->scope());
    // The manager may answer by rebuilding the list, so the row should not be used after this.
    emit authStateChanged(row->scope(), state == Qt::Checked);
}

void KAuthManagerClientWidget::confirmWithdrawal(KAuthListViewItem *row)
{
    // Copied, because the answer may come after the row is gone.
    const QString scope = row->scope();
    postEvent("click", "buttonname", "authclose", scope);
    postEvent("show", "pagename", "authcloseconfirm", scope);

    auto *box = new KLiteConfirmDlg(
        m_dialog, {}, tr("Closing Authorization"),
        tr("Closing authorization will affect the normal use of some functions. Are you sure to cancel?"));
    box->setThemeClass("KRemoveAuthScopeConfirmDlg");
    box->titleBar()->setThemeClass("KRemoveAuthScopeConfirmTitleBar");
    box->addButton(tr("Confirm"), KLiteConfirmDlg::YesRole, KLiteConfirmDlg::Major, true);
    box->addButton(tr("Cancel"), KLiteConfirmDlg::NoRole);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(true);

    // No nested event loop: the row, the manager and this window can all go while the box is open.
    connect(box, &QDialog::finished, this, [this, scope, row = QPointer(row)](int result) {
        // Any other way of closing the box counts as a cancel, both here and in the event that is
        // posted.
        const bool confirmed = result == KLiteConfirmDlg::YesRole;
        postEvent("click", "buttonname", confirmed ? "closeconfirmyes" : "closeconfirmcancel", scope);
        if (confirmed)
            emit authStateChanged(scope, false);
        else if (row)
            row->setRowCheckState(Qt::Checked);
    });
    box->show();
}

// Adds the app's id and the scope's telemetry name to each event. A withdrawal posts three: the
// click on the switch, the showing of the box and the answer to it.
void KAuthManagerClientWidget::postEvent(const QString &suffix, const QString &key, const QString &value,
                                         const QString &scope) const
{
    opensdk::postTabAppEvent(suffix, m_dialog->app().appId, key, value, "data1", opensdk::scopeTelemetryName(scope));
}

void KAuthManagerClientWidget::onLoginStatusChanged()
{
    if (!opensdk::isLoggedIn())
        m_dialog->close();
}

void KAuthManagerClientWidget::onNotifyAuthChanged()
{
    refreshAuthList();
}

void KAuthManagerClientWidget::onOpenLink(const QString &link)
{
    opensdk::openAgreementLink(link);
}

void KAuthManagerClientWidget::onUpdateProtocolUrl(const QString &privacyUrl, const QString &userUrl)
{
    // The label exists only for an app that shows the agreement; for others the addresses are
    // dropped.
    if (m_agreementLabel)
        m_agreementLabel->setText(m_dialog->managerAgreementText(privacyUrl, userUrl));
}
