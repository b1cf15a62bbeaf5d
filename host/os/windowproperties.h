#pragma once

#include "os/os_global.h"

#include <QByteArray>
#include <QMap>

struct xcb_connection_t;

namespace os {

/// Sets text properties, by name, on a window of the X display that \a connection leads to, usually the application's
/// own. False when there is no connection, no such window or a property could not be set.
OS_EXPORT bool setWindowProperties(xcb_connection_t *connection, quintptr window,
                                   const QMap<QByteArray, QByteArray> &properties);

} // namespace os
