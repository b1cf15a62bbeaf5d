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
    /// Other than Qt::ElideNone, as by default: the text stays on one line, cut to the label's width, and shows whole
    /// as the tool tip when it is cut. The label then asks for no more width than it has.
    void setElideMode(Qt::TextElideMode mode);

    QSize minimumSizeHint() const override;

signals:
    /// The left button was pressed and released on the label.
    void labelClicked();
    /// Follows labelClicked() once the label is at rest again: the place to open a dialog from.
    void labelClickFinished();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool isElided() const;

    UnderlineMode m_underlineMode = NeverUnderline;
    Qt::TextElideMode m_elideMode = Qt::ElideNone;
};
