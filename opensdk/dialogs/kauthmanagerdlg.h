#pragma once

#include "opensdk/dialogs/agreement.h"
#include "tuzlite/ui/frame/kframewindow.h"

#include <QPointer>

class VAvarEzoAuthManager;

/// Lists the scopes that the signed-in user has granted or refused to an app, each with a switch. It closes when the
/// user signs out or the consent manager goes.
class KAuthManagerDlg : public KFrameWindow
{
    Q_OBJECT

public:
    KAuthManagerDlg(QWidget *parent, VAvarEzoAuthManager *manager, const opensdk::OpenAppInfo &app);

    /// Null once the manager is gone.
    VAvarEzoAuthManager *manager() const;
    const opensdk::OpenAppInfo &app() const { return m_app; }

    QString managerAgreementText(const QString &privacyUrl, const QString &userUrl) const;
    /// These two are in pixels.
    QSize managerAgreementSize() const;
    int listHeight() const;

signals:
    /// Not emitted: the client widget reports to the manager itself.
    void authStateChanged(const QString &scope, bool on);
    void updateProtocolUrl(const QString &privacyUrl, const QString &userUrl);

protected:
    void beforeInitUi() override;
    KFrameTitleBar *createTitleBar() override;
    KFrameClientWidget *createClientWidget() override;

private:
    const QPointer<VAvarEzoAuthManager> m_manager;
    const opensdk::OpenAppInfo m_app;
    const opensdk::Agreement m_agreement;
};
