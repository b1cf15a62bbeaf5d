#pragma once

#include "quorvane_global.h"

#include <QPointer>
#include <QWidget>

class KAppRuntimeEnv;
class KHeaderUpgradeButton;

/// The account area of the title bar in the tmx edition: the avatar and, for an app with "showheaderUpgrade", an
/// upgrade button. Its parent owns it, and it falls silent once the app is gone.
class QUORVANE_AUTOTEST_EXPORT KTitlebarUserWidget_tmx : public QWidget
{
    Q_OBJECT

public:
    KTitlebarUserWidget_tmx(QWidget *parent, KAppRuntimeEnv *env);

protected slots:
    void onUserStatusChanged();
    void onUserVipChanged();
    void onUserAvatarClicked();
    void onUserAvatarHovered();
    void onUserAvatarLeaved();
    void onActionClicked();

private:
    bool wantsHoverEvents() const;
    void publishHover(bool hovered);

    QPointer<KAppRuntimeEnv> m_env;
    KHeaderUpgradeButton *m_upgradeButton = nullptr;
};
