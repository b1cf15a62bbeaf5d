/*
 * Forwards the host's consent calls to the open platform's manager and relays its signal back. The
 * manager belongs to the parent, not to this object, so it may be gone while this one still lives;
 * the guarded pointer is then null, and every call checks it first.
 */
#include "infrastructure/runtime/kauthmanagerimpl.h"

#include "opensdk/auth/vavarezoauthmanager.h"

KAuthManagerImpl::KAuthManagerImpl(QObject *parent, QWidget *dialogParent, const QString &appId, const QString &appName,
                                   bool showAgreement, const QString &privacyPolicyName,
                                   const QString &userProtocolName)
    : IKAuthManager(parent)
    , m_manager(new VAvarEzoAuthManager(parent, dialogParent, appId, appName, showAgreement, privacyPolicyName,
                                        userProtocolName))
{
    connect(m_manager, &VAvarEzoAuthManager::allowApplyAuth, this, &KAuthManagerImpl::allowApplyAuth);
}

void KAuthManagerImpl::showAuthManager(QWidget *parent)
{
    if (m_manager)
        m_manager->showAuthManager(parent);
}

int KAuthManagerImpl::requestAuth(const QString &method, QWidget *parent, bool silent)
{
    // Without a manager the caller gets Refused, so a missing manager never reads as consent.
    return m_manager ? m_manager->requestAuth(method, parent, silent) : Refused;
}

bool KAuthManagerImpl::authState() const
{
    return m_manager && m_manager->authState();
}
