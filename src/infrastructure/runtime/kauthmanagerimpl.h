#pragma once

#include "quorvane_global.h"
#include "tuzlite/appframework/ikauthmanager.h"

#include <QPointer>

class VAvarEzoAuthManager;

/// Presents the open platform's consent manager through the host's interface. The manager is a sibling of this
/// object: \a parent owns both.
class QUORVANE_AUTOTEST_EXPORT KAuthManagerImpl : public AppFrameWork::IKAuthManager
{
    Q_OBJECT

public:
    KAuthManagerImpl(QObject *parent, QWidget *dialogParent, const QString &appId, const QString &appName,
                     bool showAgreement, const QString &privacyPolicyName, const QString &userProtocolName);

    void showAuthManager(QWidget *parent) override;
    int requestAuth(const QString &method, QWidget *parent, bool silent) override;

    /// False while the user's grants are still being fetched.
    bool authState() const;

signals:
    /// authState() has turned true.
    void allowApplyAuth();

private:
    const QPointer<VAvarEzoAuthManager> m_manager;
};
