#pragma once

#include "quorvane_global.h"
#include "tuzlite/ui/kit/klitebutton.h"

/// The tmx edition's "Upgrade Now": it offers the pro tier, then an AI tier, and hides from a user who has both.
class QUORVANE_AUTOTEST_EXPORT KHeaderUpgradeButton : public KLiteButton
{
    Q_OBJECT

public:
    explicit KHeaderUpgradeButton(QWidget *parent);

    /// The beginning of the pay source; "quorvaneapp" while it is empty.
    void setCsourceBase(const QString &base) { m_csourceBase = base; }

    /// Reads the user's tiers again, and takes on the look of the next one.
    void refreshByUserType(bool loggedIn);
    void updateUserType(bool loggedIn);

public slots:
    void onUpgradeVip();

private:
    bool m_isPro = false;
    bool m_isAi = false;
    QString m_pageName;
    QString m_csourceBase;
};
