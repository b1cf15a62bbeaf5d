#pragma once

#include "opensdk/dialogs/agreement.h"
#include "tuzlite/ui/frame/kframewindow.h"

class KAuthConfirmClientWidget;

/// Asks the signed-in user to grant one scope to an app. It is accepted only through "Agree"; signing out rejects it.
class KAuthConfirmDlg : public KFrameWindow
{
    Q_OBJECT

public:
    KAuthConfirmDlg(QWidget *parent, const opensdk::OpenAppInfo &app, const QString &scope);

    QString agreementText(const QString &privacyUrl, const QString &userUrl) const;
    QSize agreementBlockSize() const;

signals:
    void updateProtocolUrl(const QString &privacyUrl, const QString &userUrl);

protected:
    void moveEvent(QMoveEvent *event) override;
    void beforeInitUi() override;
    KFrameTitleBar *createTitleBar() override;
    KFrameClientWidget *createClientWidget() override;

private slots:
    void onLoginInfoChanged();
    void onUserInfoChanged();

private:
    const opensdk::OpenAppInfo m_app;
    const QString m_scope;
    const opensdk::Agreement m_agreement;
    KAuthConfirmClientWidget *m_client = nullptr;
};
