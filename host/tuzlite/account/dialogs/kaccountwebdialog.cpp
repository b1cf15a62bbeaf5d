#include "tuzlite/account/dialogs/kaccountwebdialog.h"

#include "tuzlite/account/kdomainmgr.h"
#include "tuzlite/account/local/klocalaccountstore.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/web/kwebcookies.h"
#include "tuzlite/web/kxwebviewcontainer.h"
#include "vorn/process/kprocess.h"

#include <QApplication>
#include <QDesktopServices>

using vorn::guardwell::KProcess;

namespace {

constexpr QSize LinkWindowSize(780, 540);

} // namespace

KAccountWebDialog::KAccountWebDialog(QWidget *parent, int width, int height, bool closeButton, bool draggable,
                                     int dragHeight)
    : KxCommonWebDialog(parent, width, height, closeButton, draggable, dragHeight)
{
    // An app process must end with its app, or the next launch would be handed to it.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
}

bool KAccountWebDialog::openLink(const QString &url, QWidget *parent)
{
    if (!KProcess::checkUrl(url))
        return false;
    if (!KLocalAccountStore::instance()->currentUser().isValid() || !KDomainMgr::isServiceUrl(QUrl(url)))
        return QDesktopServices::openUrl(QUrl(url));

    // A modal window blocks whatever is not its own child.
    QWidget *owner = parent ? parent : QApplication::activeModalWidget();
    auto *dialog = new KAccountWebDialog(owner, LinkWindowSize.width(), LinkWindowSize.height());
    dialog->showWindow(url);
    return true;
}

void KAccountWebDialog::showWindow(const QString &url)
{
    const QString address = KProcess::checkUrl(url) ? url : QString();
    m_address = QUrl(address);
    KxCommonWebDialog::showWindow(address);
}

// This is the one moment at which the browser exists and has not yet asked for the page.
KxCommonJsApi *KAccountWebDialog::initJsObject()
{
    if (KDomainMgr::isServiceUrl(m_address)) {
        // While signed out, the empty value replaces the session that an earlier dialog left.
        QNetworkCookie cookie(KWebCookies::SessionId, KLocalAccountStore::instance()->session().sessionId.toUtf8());
        cookie.setPath("/");
        cookie.setHttpOnly(true);
        cookie.setSecure(m_address.scheme() == "https");
        webContainer()->setCookie(m_address, cookie);

        const bool isDark = KDrawHelper::paletteColor("surface", this).lightnessF() < 0.5;
        QNetworkCookie skin("velto_skin", isDark ? "dark" : "light");
        skin.setPath("/");
        webContainer()->setCookie(m_address, skin);
    }
    return KxCommonWebDialog::initJsObject();
}
