#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QObject>

class QPoint;
class QWidget;

/// What host components ask of the process's main window. This base class serves a process that has none.
class TUZLITE_EXPORT KClientSvrProxy : public QObject
{
    Q_OBJECT

public:
    enum class DockArea { Tabs, SidePane };

    using QObject::QObject;

    /// Puts \a page into the main window, unless it is there already, and brings it to the front. The window shows
    /// the page's title and icon and calls its close() when the user asks. False when there is no main window.
    virtual bool dockPage(QWidget *page, DockArea area);

    /// Moves the window that owns the dragged \a widget by \a delta.
    virtual void moveOwnerWindow(QWidget *widget, const QPoint &delta);

    /// A window with this dynamic property set is a part of its parent's window, and is not moved by itself.
    static const char *subOwnedWindowFlagPropName();
};
