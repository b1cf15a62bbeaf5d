#pragma once

#include "os/os_global.h"

#include <QStringList>

namespace os {

/// Starts a program that outlives this process; false when it cannot be executed. A bare name is looked up in PATH.
/// Its standard streams are the null device: with ours it would keep a reader waiting long after we have ended.
/// Without \a environment, a list of "NAME=value", it inherits this process's.
OS_EXPORT bool startDetached(const QString &program, const QStringList &arguments, const QStringList &environment = {});

} // namespace os
