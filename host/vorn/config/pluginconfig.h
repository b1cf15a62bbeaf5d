#pragma once

#include "vorn/vorn_global.h"

#include <QString>

namespace vorn {

/// The file name of the library \a name: "name.so".
VORN_EXPORT QString getLibFileName(const QString &name);

namespace pluginconfig {

/// Whether the deployment's "disabledPlugins" name the plug-in.
VORN_EXPORT bool isDisabled(const QString &name);

/// The folder of a plug-in of the suite ("quorvane" is one); empty when it is not installed or is disabled.
VORN_EXPORT QString getPluginPath(const QString &name);

} // namespace pluginconfig
} // namespace vorn
