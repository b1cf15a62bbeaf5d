#pragma once

#include <QWidget>

/// The widget whose native window is \a handle, or else that of the nearest ancestor window that has one; null when
/// there is none.
QWidget *findWidgetForHwnd(WId handle);
