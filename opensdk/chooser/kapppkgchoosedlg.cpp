/*
 * Fetches an app's published forms in two steps and hands the chosen one to a listener. A session
 * request goes out first, and its reply supplies the cookie for the package query prepared in the
 * constructor. The parsed entries are kept here, and the client widget reads them when it switches
 * to the list page. A picked entry comes back through onRunApp(), which checks it, emits
 * notifyOpenApp() and closes the window. Any failed step ends on the error page.
 */
#include "opensdk/chooser/kapppkgchoosedlg.h"

#include "opensdk/account/account.h"
#include "opensdk/chooser/kapppkgchoosedlgclient.h"
#include "opensdk/network/serviceurl.h"
#include "opensdk/network/vavarezonetworkmanager.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kit/kliteconfirmdlg.h"

namespace {

constexpr QSize ClientSize(440, 480);
/// The "appRunMode" of an app that was picked here.
constexpr int ChosenRunMode = 1;

} // namespace

KAppPkgChooseDlg::KAppPkgChooseDlg(QWidget *parent, const QString &appId, const QVariantMap &params)
    : KFrameWindow(parent)
    , m_network(new VAvarEzoNetworkManager(this))
{
    // Needed for the type to travel as a signal argument through queued connections.
    qRegisterMetaType<opensdk::AppLaunchInfo>();
    // Only prepared here: sendQuery() adds the cookie and sends it.
    m_query.baseUrl = opensdk::serviceUrl("openmob").value_or(QString());
    m_query.path = "/app/packages";
    m_query.type = RequestInfo::PackageQuery;
    m_query.method = KDownloadParams::Post;
    m_query.withAccountAuth = true;
    m_query.body = {{"appid", appId}};
    m_query.options = params;

    connect(m_network, &VAvarEzoNetworkManager::requestFinished, this, &KAppPkgChooseDlg::onRequestFinished);
    opensdk::connectToLoginInfoChanged(this, SLOT(onLoginStatusChanged()));
}

void KAppPkgChooseDlg::beforeInitUi()
{
    setWindowTitle(tr("Choose a version"));
    setClientSize(KLiteStyle::dpiScaledSize(ClientSize));

    RequestInfo session;
    session.baseUrl = m_query.baseUrl;
    session.path = "/app/session";
    // The type is what onRequestFinished() goes by to tell this reply from that of the package
    // query.
    session.type = RequestInfo::PackageCookie;
    session.method = KDownloadParams::Get;
    session.withAccountAuth = true;
    m_network->request(session);
}

KFrameClientWidget *KAppPkgChooseDlg::createClientWidget()
{
    m_client = new KAppPkgChooseDlgClient(this);
    connect(m_client, &KAppPkgChooseDlgClient::runApp, this, &KAppPkgChooseDlg::onRunApp);
    return m_client;
}

void KAppPkgChooseDlg::onRequestFinished(const opensdk::RequestTask &task)
{
    // The cookie is in the raw reply's headers, so a session reply without its task object counts
    // as an error.
    if (task.errorCode == 0 && task.type == RequestInfo::PackageCookie && task.task) {
        sendQuery(task.task->response());
    } else if (task.errorCode == 0 && task.type == RequestInfo::PackageQuery) {
        // The entries must be stored before the page changes, because gotoPage() rebuilds the list
        // from entries().
        m_entries = opensdk::parsePackageReply(task.response);
        m_params = task.request;
        m_client->gotoPage(KAppPkgChooseDlgClient::ListPage);
    } else {
        m_client->showError(tr("network error, msg=[%1]").arg(task.errorMessage));
    }
}

// Copies the first Set-Cookie header, matched in any letter case, into the stored query. Without
// one the query is sent all the same.
void KAppPkgChooseDlg::sendQuery(const KDownloadResponse &sessionReply)
{
    for (const auto &[name, value] : sessionReply.headers) {
        if (name.compare("Set-Cookie", Qt::CaseInsensitive) == 0) {
            m_query.headers.insert("Cookie", value);
            break;
        }
    }
    m_network->request(m_query);
}

void KAppPkgChooseDlg::onRunApp(const opensdk::AppLaunchInfo &info)
{
    if (!info.runnable) {
        showErrorBox(tr("the version of client is lower than this app required, please upgrade client"));
    } else if (info.url.isEmpty() && !info.hasPackage()) {
        // A package needs its checksum too: an entry with a fullpkg but neither md5 nor url ends
        // here.
        showErrorBox(tr("there is no runnable parameter for app, please check app info(url)"));
    } else {
        // Works on a copy, in which the run mode replaces one that the caller may have passed.
        QVariantMap params = m_params;
        params.insert("appRunMode", ChosenRunMode);
        emit notifyOpenApp(info, params);
        // Comes after the signal, as the entry passed along may belong to a row of this window.
        onClose();
    }
}

void KAppPkgChooseDlg::showErrorBox(const QString &message)
{
    // The box does not block and deletes itself. The chooser stays open behind it, so another
    // entry can be picked.
    auto *box = new KLiteConfirmDlg(this, {}, tr("Error"), message);
    box->addButton(tr("Confirm"), KLiteConfirmDlg::OkRole, KLiteConfirmDlg::Major);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(true);
    box->show();
}

void KAppPkgChooseDlg::onLoginStatusChanged()
{
    // Only a sign-out closes the window; other account changes leave the list as it is.
    if (!opensdk::isLoggedIn())
        onClose();
}
