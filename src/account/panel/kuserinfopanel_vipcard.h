#pragma once

#include "account/panel/kuserinfopanel.h"

#include <QTimer>

class KLiteShadowBorder;

/// The user panel of an app in VIP-card mode: the user, a membership card that is a web page, and the commands.
///
/// It is no pop-up, and hides by itself: shortly after the pointer has left it, when the card's page asks, and after
/// each command.
class QUORVANE_AUTOTEST_EXPORT KUserInfoPanel_VipCard : public KUserInfoPanel
{
    Q_OBJECT

public:
    KUserInfoPanel_VipCard(QWidget *parent, QWidget *anchor, KAppRuntimeEnv *env);

    void showAt(const QPoint &where) override;
    void applyCorvixConfig(const QVariantMap &config) override;

protected slots:
    void onLogoutClicked() override;
    void onVipPrivilegeClicked() override;
    void onDelayTimeout();
    void onRecContainerEvent(const QString &name);

protected:
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    void paintBackground(QPainter *painter) override;
    void buildLayout() override;
    QWidget *createUserInfoWidget(QWidget *parent) override;
    void createButtons(QWidget *parent, QBoxLayout *layout) override;

private:
    KLiteShadowBorder *m_shadowBorder;
    QTimer m_hideTimer;
};
