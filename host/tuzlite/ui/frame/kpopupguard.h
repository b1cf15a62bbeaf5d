#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QObject>

class QWidget;

/// Keeps a pop-up open while another window of the process opens.
///
/// Qt closes every open pop-up as soon as a window that is not one begins to show. A panel would then vanish when one
/// of its commands opens a dialog, and a menu whenever a notice appears. A guarded pop-up closes only when the user
/// asks, with a click outside it or Escape, or when its own code hides it.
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
    using QObject::QObject;
};
