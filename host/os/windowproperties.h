#pragma once

#include "os/os_global.h"

#include <QByteArray>
#include <QMap>

namespace os {

/// Sets text properties, by name, on a window of the X display. False when there is no such display or window.
OS_EXPORT bool setWindowProperties(quintptr window, const QMap<QByteArray, QByteArray> &properties);

} // namespace os
