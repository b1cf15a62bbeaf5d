#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QWidget>

/// The resize edges of a frameless window, and a shadow that lies outside the window and so takes none of its room.
///
/// It is a child of the window without an area of its own. The edges are answers to the KNcHitTestEvents that the
/// window's KNcHitTestFilter sends for its outermost pixels.
class TUZLITE_EXPORT KLiteOuterShadow : public QWidget
{
    Q_OBJECT

public:
    explicit KLiteOuterShadow(QWidget *window);

    /// Off by default. The edges also rest while the window is maximised.
    void setResizeEnabled(bool enabled) { m_resizeEnabled = enabled; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_resizeEnabled = false;
};
