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

    void setVisible(bool visible) override;

private:
    void fitText();

    QLabel *m_logo;
    QLabel *m_text;
    /// Whether the style sheets and the logo are set, which they are from the first show on.
    bool m_dressed = false;
};
