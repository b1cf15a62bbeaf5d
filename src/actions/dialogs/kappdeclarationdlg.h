#pragma once

#include "actions/dialogs/dialogparts.h"
#include "quorvane_global.h"
#include "tuzlite/ui/frame/kframewindow.h"

#include <QVariantMap>

class KAppDeclarationTitleBar : public KAppDialogTitleBar
{
    Q_OBJECT

public:
    using KAppDialogTitleBar::KAppDialogTitleBar;

protected:
    KFrameAction *createAction(int type) override;
};

/// Shows an app's declaration and, when its metadata asks for it, a button that opens the operator's page.
class QUORVANE_AUTOTEST_EXPORT KAppDeclarationDlg : public KFrameWindow
{
    Q_OBJECT

public:
    /// Returns when the dialog has closed.
    static void showDialog(QWidget *parent, const QVariantMap &meta);

protected:
    using KFrameWindow::onClose;

    void showEvent(QShowEvent *event) override;
    void beforeInitUi() override;
    KFrameTitleBar *createTitleBar() override;
    KFrameClientWidget *createClientWidget() override;

private slots:
    void onClose(bool);
    void onOperationClicked(bool);

private:
    KAppDeclarationDlg(QWidget *parent, const QVariantMap &meta);

    QVariantMap m_meta;
};
