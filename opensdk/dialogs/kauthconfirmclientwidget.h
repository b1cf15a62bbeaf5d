#pragma once

#include "tuzlite/ui/frame/kframeclientwidget.h"

#include <QPointer>

class KAuthConfirmDlg;
class KFrameAction;
class KLiteToastWidget;
class KLiteToolTip;
class QCheckBox;
class QLabel;
class QPushButton;

/// The contents of the consent dialog, built when it is first shown.
class KAuthConfirmClientWidget : public KFrameClientWidget
{
    Q_OBJECT

public:
    KAuthConfirmClientWidget(KAuthConfirmDlg *dialog, const QString &scope, bool showAgreement);

    void updateUserName();
    void hideTip();

signals:
    void userAuthorized();
    /// Not emitted: "Reject" ends the dialog directly.
    void userRejected();

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

protected slots:
    void onOpenLink(const QString &link);
    void onUserAccepted();
    void onAgreementCheckboxStateChanged(int state);
    void onUpdateProtocolUrl(const QString &privacyUrl, const QString &userUrl);

private:
    void createPaintedItems();
    QLayout *createAgreementRow();
    QLayout *createButtonRow();
    void applyTheme();
    QString themeClass() const;

    /// Nobody can agree to documents whose addresses are unknown; says so in a toast when they are.
    bool checkLinksKnown();
    void showTip();

    KAuthConfirmDlg *const m_dialog;
    const QString m_scope;
    const bool m_showAgreement;
    QString m_privacyUrl;
    QString m_userUrl;

    QList<KFrameAction *> m_paintedItems;
    KFrameAction *m_userName = nullptr;
    QLabel *m_description = nullptr;
    QCheckBox *m_checkBox = nullptr;
    QLabel *m_agreementLabel = nullptr;
    QPushButton *m_agree = nullptr;
    QPushButton *m_reject = nullptr;
    QPointer<KLiteToolTip> m_tip;
    KLiteToastWidget *m_toast = nullptr;
};
