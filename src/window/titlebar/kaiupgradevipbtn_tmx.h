#pragma once

#include "quorvane_global.h"

#include <QPushButton>
#include <QVariantMap>

/// The tmx edition's invitation to upgrade for the AI features. Its pointer can travel in a QVariant.
class QUORVANE_AUTOTEST_EXPORT KAiUpgradeVipBtn_tmx : public QPushButton
{
    Q_OBJECT

public:
    KAiUpgradeVipBtn_tmx(const QString &text, QWidget *parent);

    void setVisible(bool visible) override;

signals:
    /// The mouse has entered ("show" true) or left the button, which is "AiUpgrade".
    void AiUpgradeHover_tmx(const QVariantMap &args);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void announceHover(bool show);

    bool m_measured = false;
};
