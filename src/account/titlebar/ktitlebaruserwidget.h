#pragma once

#include "account/vipcardmaterial.h"
#include "quorvane_global.h"

#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>

class KAppRuntimeEnv;
class KLiteButton;
class KTitlebarUserIconsWidget;
class KUserAvatarWidget;

/// The account area of an app's title bar: the avatar, the membership badges and one operations button.
///
/// The operations configuration decides what the badges and the button show. The area opens nothing itself: it turns
/// clicks and hovers into events on the app's bus. Its parent owns it, and it falls silent once the app is gone.
class QUORVANE_AUTOTEST_EXPORT KTitlebarUserWidget : public QWidget
{
    Q_OBJECT

public:
    KTitlebarUserWidget(QWidget *parent, KAppRuntimeEnv *env);

    /// Shows \a config, in VIP-card mode when its "isVipCardMod" is true. Pictures follow when they have arrived.
    void applyCorvixConfig(const QVariantMap &config);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

protected slots:
    void onUserStatusChanged();
    void onUserVipChanged();
    void onUpgradeClicked();
    void onExpireClicked();
    void onVipLogoClicked();
    void onSVipLogoClicked();
    void onUserAvatarClicked();
    void onUserAvatarHovered();
    void onActionClicked();
    void onIconLogoClicked(const QVariantMap &clickMap);
    void onDelayHoverTimeout();

private slots:
    void onIconDownlodFinished(const QString &key, const QString &filePath);
    void onSkinChanged();

private:
    void initUi();
    void applyMianCard(const QVariantMap &config);
    void showButtonPictures();
    void showBadgePictures();
    bool isLoggedIn() const;
    void publish(const QString &name, const QVariantMap &payload = {});
    void publishHover(QVariantMap payload = {});
    void publishOfferClick(const QString &name, const QVariantMap &clickMap);

    QPointer<KAppRuntimeEnv> m_env;
    KUserAvatarWidget *m_avatar = nullptr;
    KTitlebarUserIconsWidget *m_iconStrip = nullptr;
    KLiteButton *m_operationsButton = nullptr;
    QTimer m_hoverTimer;

    bool m_vipCardMode = false;
    QVariantMap m_storedConfig;
    VipCardMaterial m_badge;
    VipCardMaterial m_button;
    VipCardMaterial m_frame;
};
