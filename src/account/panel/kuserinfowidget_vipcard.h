#pragma once

#include "account/panel/kuserinfowidget.h"
#include "account/vipcardmaterial.h"

#include <QPointer>

/// The top block of the VIP-card panel: the avatar in its ring, the name with one badge, and the account id.
class QUORVANE_AUTOTEST_EXPORT KUserInfoWidget_VipCard : public KUserInfoWidget
{
    Q_OBJECT

public:
    KUserInfoWidget_VipCard(QWidget *parent, KAppRuntimeEnv *env);

    void updateUserInfo() override;
    void initUi() override;
    void applyCorvixConfig(const QVariantMap &config) override;

protected:
    QWidget *createInfoContainer(QWidget *parent) override;
    QWidget *createSkuContainer(QWidget *parent, const QVariantList &items) override;

private slots:
    void onIconDownlodFinished(const QString &key, const QString &filePath);
    void onSkinChanged();

private:
    QPointer<KAppRuntimeEnv> m_env;
    KLiteLabel *m_accountId = nullptr;
    KLiteButton *m_badgeButton = nullptr;
    QVariantMap m_config;
    VipCardMaterial m_badge;
    VipCardMaterial m_ring;
};
