#pragma once

#include "tuzlite/ui/kit/klitelabel.h"

/// A label that acts as a link.
class TUZLITE_EXPORT KLiteClickableLabel : public KLiteLabel
{
    Q_OBJECT

public:
    enum UnderlineMode { NeverUnderline, UnderlineOnHover, AlwaysUnderline };

    explicit KLiteClickableLabel(QWidget *parent = nullptr);

    void setUnderlineMode(UnderlineMode mode);

signals:
    /// The left button was pressed and released on the label.
    void labelClicked();
    /// Follows labelClicked() once the label is at rest again: the place to open a dialog from.
    void labelClickFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    UnderlineMode m_underlineMode = NeverUnderline;
};
