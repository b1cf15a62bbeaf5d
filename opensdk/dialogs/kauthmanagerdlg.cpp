#include "opensdk/dialogs/kauthmanagerdlg.h"

#include "opensdk/account/account.h"
#include "opensdk/auth/vavarezoauthmanager.h"
#include "opensdk/dialogs/kauthmanagerclientwidget.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/frame/kframetitlebar.h"
#include "tuzlite/ui/shadow/kliteboxshadow.h"

namespace {

constexpr int Width = 480;
constexpr int HeightAroundList = 136;
constexpr int RowHeight = 34;
constexpr int AgreementWidth = 432;

} // namespace

KAuthManagerDlg::KAuthManagerDlg(QWidget *parent, VAvarEzoAuthManager *manager, const opensdk::OpenAppInfo &app)
    : KFrameWindow(parent)
    , m_manager(manager)
    , m_app(app)
    , m_agreement(app, "KAuthManagerDlg", tr("agreement of the function:"), {}, AgreementWidth)
{
    setHasBorder(true);
    connect(manager, &QObject::destroyed, this, &QWidget::close);
}

VAvarEzoAuthManager *KAuthManagerDlg::manager() const
{
    return m_manager;
}

QString KAuthManagerDlg::managerAgreementText(const QString &privacyUrl, const QString &userUrl) const
{
    return m_agreement.text(privacyUrl, userUrl);
}

QSize KAuthManagerDlg::managerAgreementSize() const
{
    return m_agreement.size();
}

int KAuthManagerDlg::listHeight() const
{
    const int records = m_manager ? m_manager->authList(opensdk::currentUserId()).size() : 0;
    return dp(RowHeight * qMax(records, 1));
}

void KAuthManagerDlg::beforeInitUi()
{
    setWindowIcon({});
    setWindowTitle(tr("privileges manager"));

    int height = listHeight() + dp(HeightAroundList);
    if (m_app.showAgreement) {
        opensdk::fetchProtocolUrls(this, m_app.appId, [this](const QString &privacyUrl, const QString &userUrl) {
            emit updateProtocolUrl(privacyUrl, userUrl);
        });
        height += managerAgreementSize().height();
    }
    setClientSize({dp(Width), height});
    setShadow(new KLiteBoxShadow(this, 0, dp(8), dp(25), QColor(0, 0, 0, 51)));
}

KFrameTitleBar *KAuthManagerDlg::createTitleBar()
{
    auto *bar = new KFrameTitleBar(this);
    bar->setThemeClass("KAuthManagerTitleBar");
    bar->setContentsMargins(dp(24, 12, 24, 0));
    return bar;
}

KFrameClientWidget *KAuthManagerDlg::createClientWidget()
{
    return new KAuthManagerClientWidget(this);
}
