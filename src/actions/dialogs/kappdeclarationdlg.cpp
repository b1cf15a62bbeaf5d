/*
 * Builds a window-modal dialog from an app's metadata, kept as a copy of the map that is read
 * again when the client widget is created and when its operation button is clicked. The two
 * buttons belong to the client widget and reach the dialog as signals: one closes it, the other
 * opens a URL from the map. The constructor is private, so showDialog() is the way in.
 */
#include "actions/dialogs/kappdeclarationdlg.h"

#include "actions/dialogs/kappdeclarationclientwidget.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/frame/kframeaction.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/placement.h"
#include "tuzlite/ui/shadow/kliteboxshadow.h"
#include "vorn/process/kprocess.h"

#include <QDesktopServices>
#include <QUrl>

KFrameAction *KAppDeclarationTitleBar::createAction(int type)
{
    if (type != CloseAction)
        return KFrameTitleBar::createAction(type);
    return asCloseAction(new KFrameAction(KDrawHelper::loadIcon("dialogbox_close", this), {}, this),
                         "KFrameAction_General");
}

KAppDeclarationDlg::KAppDeclarationDlg(QWidget *parent, const QVariantMap &meta)
    : KFrameWindow(parent)
    , m_meta(meta)
{
    setWindowIcon({});
    setWindowTitle(tr("Declaration"));
    setWindowModality(Qt::WindowModal);
}

void KAppDeclarationDlg::showDialog(QWidget *parent, const QVariantMap &meta)
{
    execAndDelete(new KAppDeclarationDlg(parent, meta));
}

void KAppDeclarationDlg::showEvent(QShowEvent *event)
{
    KFrameWindow::showEvent(event);
    keepCentredOn(this, parentWidget());
}

void KAppDeclarationDlg::beforeInitUi()
{
    setHasBorder(true);
    setShadow(new KLiteBoxShadow(this, 0, 0, dp(25), QColor(0, 0, 0, 51)));
    setClientSize(dp(460, 200));
}

KFrameTitleBar *KAppDeclarationDlg::createTitleBar()
{
    return new KAppDeclarationTitleBar(this);
}

KFrameClientWidget *KAppDeclarationDlg::createClientWidget()
{
    // The flag decides, not the text: with "hasOperation" true and no "operationText" the optional
    // holds an empty string, which still creates the second button.
    std::optional<QString> operationText;
    if (m_meta.value("hasOperation").toBool())
        operationText = m_meta.value("operationText").toString();

    auto *client = new KAppDeclarationClientWidget(this, m_meta.value("usedDeclaration").toString(), operationText);
    // The using-declaration brings in the base class's onClose() too, so the overload has to be
    // named.
    connect(client, &KAppDeclarationClientWidget::confirmClicked, this, qOverload<bool>(&KAppDeclarationDlg::onClose));
    connect(client, &KAppDeclarationClientWidget::operationClicked, this, &KAppDeclarationDlg::onOperationClicked);
    return client;
}

void KAppDeclarationDlg::onClose(bool)
{
    close();
}

void KAppDeclarationDlg::onOperationClicked(bool)
{
    const QString url = m_meta.value("operatorURL").toString();
    // The desktop picks the program by the URL's scheme, so a URL that checkUrl() refuses must not
    // get there; the click then does nothing.
    if (vorn::guardwell::KProcess::checkUrl(url))
        QDesktopServices::openUrl(QUrl(url));
}
