#pragma once

#include "quorvane_global.h"
#include "tuzlite/ui/kit/klitebutton.h"

#include <QPointer>

class KAppRuntimeEnv;

// Buttons that show themselves in one state of the user's membership. The account areas do not use them: their badges
// come from the operations configuration. Each hides once the app is gone.

/// The badge of one VipType, in its active form when the user holds that membership.
class QUORVANE_AUTOTEST_EXPORT KVipIconWidget : public KLiteButton
{
    Q_OBJECT

public:
    KVipIconWidget(QWidget *parent, KAppRuntimeEnv *env, int vipType);

protected slots:
    void onUserStatusChanged();

private:
    QPointer<KAppRuntimeEnv> m_env;
    int m_vipType;
};

/// Shown to a signed-in user without any membership.
class QUORVANE_AUTOTEST_EXPORT KUpgradeVipWidget : public KLiteButton
{
    Q_OBJECT

public:
    KUpgradeVipWidget(QWidget *parent, KAppRuntimeEnv *env);

private slots:
    void onUserStatusChanged();

private:
    QPointer<KAppRuntimeEnv> m_env;
};

/// Shown in the last week of a membership.
class QUORVANE_AUTOTEST_EXPORT KVipExpireWidget : public KLiteButton
{
    Q_OBJECT

public:
    KVipExpireWidget(QWidget *parent, KAppRuntimeEnv *env);

signals:
    /// The pointer has rested on the button for the tooltip delay.
    void hovered();

protected:
    bool event(QEvent *event) override;

private slots:
    void onUserStatusChanged();

private:
    QPointer<KAppRuntimeEnv> m_env;
};
