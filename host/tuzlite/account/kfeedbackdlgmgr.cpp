#include "tuzlite/account/kfeedbackdlgmgr.h"

#include "tuzlite/account/dialogs/kaccountwebdialog.h"
#include "tuzlite/account/kdomainmgr.h"

#include <QApplication>

namespace {

constexpr QSize DialogSize(560, 480);

} // namespace

void KFeedbackDlgMgr::showFeedbackDialog(const QString &source, bool modal, int optionCategory)
{
    if (m_dialog && m_dialog->isVisible()) {
        m_dialog->raise();
        m_dialog->activateWindow();
        return;
    }
    auto *dialog = new KAccountWebDialog(QApplication::activeWindow(), DialogSize.width(), DialogSize.height());
    m_dialog = dialog;
    dialog->setWindowTitle(tr("Feedback"));
    dialog->setWindowModality(modal ? Qt::WindowModal : Qt::NonModal);
    const QString query = "?from=" + QUrl::toPercentEncoding(source) + "&category=" + QString::number(optionCategory);
    dialog->showWindow(KDomainMgr::serviceUrl("feedback", "/feedback/pc" + query));
}
