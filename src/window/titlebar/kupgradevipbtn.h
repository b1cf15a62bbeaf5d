#pragma once

#include <QPushButton>

class QLabel;

/// The title bar's invitation to upgrade the membership: a logo and a short text on a gradient.
class KUpgradeVipBtn : public QPushButton
{
    Q_OBJECT

public:
    explicit KUpgradeVipBtn(QWidget *parent);

    /// Shows \a text and fits the button's width to it.
    void setText(const QString &text);

private:
    QLabel *m_logo;
    QLabel *m_text;
};
