#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

/// Keeps a pop-up open while another window of the process opens, without keeping the input from it.
///
/// Qt closes every open pop-up as soon as a window that is not one begins to show. A panel would then vanish when one
/// of its commands opens a dialog, and a menu whenever a notice appears. A guarded pop-up refuses that close. While it
/// is a pop-up, though, Qt hands it every key and click of the application, and keeps the new window from becoming the
/// active one. So when the new window is one that takes the focus, the pop-up steps aside: it stays where it is as a
/// window that takes neither the focus nor the input of other windows, and closes on the next press in another window
/// of ours, when the application loses the focus, or when the window it belongs to hides. Once hidden, it is a pop-up
/// again. Otherwise a guarded pop-up closes as a pop-up does: on a press outside it, or Escape.
///
/// The widget's own code sees none of this: the hide and the show of the step aside do not reach it.
///
/// KFrameWidget and KFrameMenu guard their pop-ups themselves. The guard is a child of its pop-up.
class TUZLITE_EXPORT KPopupGuard : public QObject
{
    Q_OBJECT

public:
    static void install(QWidget *popup);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit KPopupGuard(QWidget *popup);

    QWidget *popup() const;
    bool filterPopupEvent(QEvent *event);
    /// Gives up the pop-up mode, and stays where it is, for a window that is being shown.
    void stepAside();
    /// Makes the pop-up a pop-up again, once it has hidden.
    void stepBack();
    bool isInPopup(const QWindow *window) const;

    /// The pop-up's own flags while it has stepped aside.
    Qt::WindowFlags m_popupFlags;
    bool m_showedWithoutActivating = false;
    bool m_aside = false;
    /// While the window is made again: its hide and show belong to the guard.
    bool m_switching = false;
    QPointer<QWidget> m_owner;
};
