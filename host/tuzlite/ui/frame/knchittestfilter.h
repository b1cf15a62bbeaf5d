#pragma once

#include "tuzlite/tuzlite_global.h"
#include "tuzlite/ui/frame/knchittestevent.h"

#include <QObject>
#include <QPointer>

class QMouseEvent;
class QWidget;

/// Lets the window manager move and resize one frameless window.
///
/// A press that no child widget takes is offered as a KNcHitTestEvent to the widget under it and then to its
/// ancestors, up to the window; an answer of Caption moves the window once the mouse is dragged. Along the rim the
/// window is asked before its children, so that content which reaches the border cannot hide the resize edges.
///
/// Owned by the window: `new KNcHitTestFilter(window)` is all it takes.
class TUZLITE_EXPORT KNcHitTestFilter : public QObject
{
    Q_OBJECT

public:
    explicit KNcHitTestFilter(QWidget *window);
    ~KNcHitTestFilter() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool onPress(QWidget *receiver, const QMouseEvent *event);
    bool onMove(const QMouseEvent *event);
    KNcHitTestEvent::Result hitTest(QWidget *widget, const QPoint &globalPos) const;
    Qt::Edges edgesAt(const QPoint &globalPos) const;
    void showResizeCursor(Qt::Edges edges);
    void releaseButton(const QPoint &globalPos);

    QWidget *m_window;
    QPointer<QWidget> m_pressedCaption;
    QPoint m_pressPos;
    Qt::Edges m_cursorEdges;
};
