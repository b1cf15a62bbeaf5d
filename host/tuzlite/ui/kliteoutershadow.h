#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QWidget>

/// The resize edges of a frameless window, and a shadow that lies outside it and so takes none of its room.
///
/// It is a child of the window that covers just its rim, stays on top, and starts the window manager's resize on a
/// press: a hit test that runs before the press is delivered must leave presses on this widget alone.
class TUZLITE_EXPORT KLiteOuterShadow : public QWidget
{
    Q_OBJECT

public:
    explicit KLiteOuterShadow(QWidget *window);

    /// Off by default. The edges also rest while the window is maximised.
    void setResizeEnabled(bool enabled);
    bool isResizeEnabled() const { return m_resizeEnabled; }
    /// The edges that a press at \a pos, in window coordinates, would drag.
    Qt::Edges edgesAt(const QPoint &pos) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool canResize() const;
    void followWindow();

    bool m_resizeEnabled = false;
};
