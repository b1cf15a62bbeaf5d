/*
 * Connects each button's click to its request in the account functions; the returned bool is not
 * used, so a click without an SDK changes nothing.
 */
#include "opensdk/account/kaccountwidgets.h"

#include "opensdk/account/account.h"

namespace opensdk {

KAccountWidgetBase::KAccountWidgetBase(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

KLoginWidget::KLoginWidget(QWidget *parent)
    : KAccountWidgetBase(tr("Sign in"), parent)
{
    connect(this, &QPushButton::clicked, this, &KLoginWidget::onClicked);
}

void KLoginWidget::onClicked()
{
    requestAccountLogin();
}

KSwitchAccountWidget::KSwitchAccountWidget(QWidget *parent)
    : KAccountWidgetBase(tr("Switch account"), parent)
{
    connect(this, &QPushButton::clicked, this, &KSwitchAccountWidget::onClicked);
}

void KSwitchAccountWidget::onClicked()
{
    // The switch also needs the SDK's account service and its switcher.
    requestAccountSwitch();
}

} // namespace opensdk
