#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QPointer>
#include <QWidget>

/// A bubble whose arrow points at a widget. It is drawn inside its parent, which must be an ancestor of the anchor,
/// and closes on a click. A fixed size that is too small for the text is widened when it is shown.
class TUZLITE_EXPORT KLiteToolTip : public QWidget
{
    Q_OBJECT

public:
    enum PopupDirection { Above, Below };

    explicit KLiteToolTip(QWidget *parent);

    QString text() const { return m_text; }
    void setDefaultText(const QString &text);
    void setAnchorWidget(QWidget *anchor) { m_anchor = anchor; }
    void setPopupDirection(PopupDirection direction) { m_direction = direction; }

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QFont textFont() const;

    QString m_text;
    QPointer<QWidget> m_anchor;
    PopupDirection m_direction = Above;
    int m_arrowX = 0;
};
