/*
 * Declares buttons that act on their own click, so whoever shows one only has to create and place
 * it.
 */
#pragma once

#include "opensdk/opensdk_global.h"

#include <QPushButton>

namespace opensdk {

/// A button that starts one of the host's account dialogs.
class OPENSDK_AUTOTEST_EXPORT KAccountWidgetBase : public QPushButton
{
    Q_OBJECT

protected:
    // Protected, because the base has no click action of its own; a subclass supplies it.
    KAccountWidgetBase(const QString &text, QWidget *parent);
};

class OPENSDK_AUTOTEST_EXPORT KLoginWidget : public KAccountWidgetBase
{
    Q_OBJECT

public:
    explicit KLoginWidget(QWidget *parent = nullptr);

private slots:
    void onClicked();
};

class OPENSDK_AUTOTEST_EXPORT KSwitchAccountWidget : public KAccountWidgetBase
{
    Q_OBJECT

public:
    explicit KSwitchAccountWidget(QWidget *parent = nullptr);

private slots:
    void onClicked();
};

} // namespace opensdk
