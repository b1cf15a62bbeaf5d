#pragma once

#include "tuzlite/tuzlite_global.h"
#include "tuzlite/ui/ithemeobject.h"

#include <QWidget>

class KFrameAction;
class KFrameWindow;

/// The title bar of a KFrameWindow: the window's title and its close button. Dragging it moves the window.
class TUZLITE_EXPORT KFrameTitleBar : public QWidget, public IThemeObject
{
    Q_OBJECT

public:
    enum ActionType { CloseAction = 1 };

    explicit KFrameTitleBar(KFrameWindow *window);

    QString getThemeClass() const override;
    void setThemeClass(const QString &themeClass) override;

    /// Made on first use by createAction().
    KFrameAction *closeAction();

    QSize sizeHint() const override;

protected:
    /// Makes a button, as a child of the bar. The bar places and connects it.
    virtual KFrameAction *createAction(int type);

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool hitsCloseAction(const QPoint &pos);

    KFrameWindow *m_window;
    KFrameAction *m_closeAction = nullptr;
};
