/*
 * Frames the consent question: it picks the window size, starts the fetch of the agreement's
 * addresses and passes them on to the client widget by signal. It also follows the account, so
 * that signing out ends the dialog with a rejection and a changed user name reaches the painted
 * label.
 */
#include "opensdk/dialogs/kauthconfirmdlg.h"

#include "opensdk/account/account.h"
#include "opensdk/dialogs/kauthconfirmclientwidget.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/frame/kframetitlebar.h"
#include "tuzlite/ui/shadow/kliteboxshadow.h"

namespace {

constexpr int Width = 480;
constexpr int PlainHeight = 238;
constexpr int HeightAroundAgreement = 264;
constexpr int AgreementWidth = 396;

} // namespace

KAuthConfirmDlg::KAuthConfirmDlg(QWidget *parent, const opensdk::OpenAppInfo &app, const QString &scope)
    : KFrameWindow(parent)
    , m_app(app)
    , m_scope(scope)
    , m_agreement(app, "KAuthConfirmDlg", tr("I have read and argeed"), tr("and"), AgreementWidth)
{
    setWindowIcon({});
    setWindowTitle(app.appName);
    setHasBorder(true);
    // Connected by name at run time, so renaming either slot still compiles but breaks the
    // connection.
    opensdk::connectToLoginInfoChanged(this, SLOT(onLoginInfoChanged()));
    opensdk::connectToUserInfoChanged(this, SLOT(onUserInfoChanged()));
}

QString KAuthConfirmDlg::agreementText(const QString &privacyUrl, const QString &userUrl) const
{
    return m_agreement.text(privacyUrl, userUrl);
}

QSize KAuthConfirmDlg::agreementBlockSize() const
{
    return m_agreement.size();
}

void KAuthConfirmDlg::beforeInitUi()
{
    int height = PlainHeight;
    if (m_app.showAgreement) {
        // If the service lists no addresses, the signal is never emitted, the client keeps its
        // empty ones and "Agree" stays refused.
        opensdk::fetchProtocolUrls(this, m_app.appId, [this](const QString &privacyUrl, const QString &userUrl) {
            emit updateProtocolUrl(privacyUrl, userUrl);
        });
        // Two lines of agreement, for example, give 264 + 22 * 2 = 308, against 238 without one.
        height = HeightAroundAgreement + opensdk::Agreement::LineHeight * m_agreement.lineCount();
    }
    setClientSize(dp(Width, height));
    setShadow(new KLiteBoxShadow(this, 0, dp(12), dp(32), QColor(13, 13, 13, 20)));
}

KFrameTitleBar *KAuthConfirmDlg::createTitleBar()
{
    auto *bar = new KFrameTitleBar(this);
    bar->setThemeClass("KAuthConfirmTitleBar");
    bar->setContentsMargins(dp(24, 12, 24, 0));
    return bar;
}

KFrameClientWidget *KAuthConfirmDlg::createClientWidget()
{
    m_client = new KAuthConfirmClientWidget(this, m_scope, m_app.showAgreement);
    return m_client;
}

void KAuthConfirmDlg::moveEvent(QMoveEvent *event)
{
    // An open tip is closed rather than moved along; pressing "Agree" brings up a new one. A move
    // can also come before the client widget exists.
    if (m_client)
        m_client->hideTip();
    KFrameWindow::moveEvent(event);
}

void KAuthConfirmDlg::onLoginInfoChanged()
{
    if (!opensdk::isLoggedIn())
        reject();
}

void KAuthConfirmDlg::onUserInfoChanged()
{
    if (m_client)
        m_client->updateUserName();
}
