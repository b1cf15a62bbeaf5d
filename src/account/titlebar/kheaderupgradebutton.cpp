#include "account/titlebar/kheaderupgradebutton.h"

#include "tuzlite/account/kcloudsvrproxy.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "tuzlite/operations/koperationstrategyproxy.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/ui/kdrawhelper.h"

KHeaderUpgradeButton::KHeaderUpgradeButton(QWidget *parent)
    : KLiteButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setContentsMargins(dp(6, 2, 6, 2));
    setSpacing(dp(4));
    setFont(KDrawHelper::getFontFromThemeWithDpi("KHeaderUpgradeButton", KDrawHelper::Prop_Text));
    setText(tr("Upgrade Now"));
    setFixedWidth(fontMetrics().horizontalAdvance(text()) + dp(50));
    connect(this, &KLiteButton::clicked, this, &KHeaderUpgradeButton::onUpgradeVip);
}

void KHeaderUpgradeButton::updateUserType(bool loggedIn)
{
    KCoreApplication *application = KCoreApplication::instance();
    const KCloudSvrProxy *cloud = loggedIn && application ? application->cloudSvrProxy() : nullptr;
    const QVariantMap tiers = cloud ? cloud->getUserTypeList_Tmx().value("member_class_type").toMap() : QVariantMap();

    const QVariant bigAi = tiers.value("big_ai_premium");
    const QVariant littleAi = tiers.value("little_ai_premium");
    m_isPro = tiers.value("pro_premium").toBool();
    m_isAi = bigAi.isValid() && littleAi.isValid() && (bigAi.toBool() || littleAi.toBool());
}

void KHeaderUpgradeButton::refreshByUserType(bool loggedIn)
{
    updateUserType(loggedIn);
    setHidden(m_isPro && m_isAi);

    const QString tier = m_isPro ? "ai" : "pro";
    m_pageName = "velto_" + tier + "_premium";
    applyThemeClass("KHeaderUpgradeButton_" + tier);
    setIcon(KDrawHelper::loadIcon("header_upgrade_" + tier, this));
    setIconSize(dp(12, 15));
}

void KHeaderUpgradeButton::onUpgradeVip()
{
    KCoreApplication *application = KCoreApplication::instance();
    KOperationStrategyProxy *proxy = application ? application->operationStrategyProxy() : nullptr;
    if (!proxy)
        return;

    QString csource = m_csourceBase.isEmpty() ? "quorvaneapp" : m_csourceBase;
    csource += "&component=public_appcenter&position=right_corner_upgrade";
    if (!m_pageName.isEmpty())
        csource += "&custom_page_name=" + m_pageName;

    const QVariantMap request{{"csource", csource}};
    int result = 0;
    proxy->Invoke(KOperationStrategyProxy::Upgrade, Q_RETURN_ARG(int, result), Q_ARG(QWidget *, this),
                  Q_ARG(QVariantMap, request));
}
