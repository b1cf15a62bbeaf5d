#pragma once

#include "vorn/vorn_global.h"

#include <QString>

/// The suite's folders, as absolute paths without a closing slash. Only runtime() creates anything.
namespace vorn::dirs {

/// The user's home of the suite: $QUORVANE_HOME, by default $XDG_DATA_HOME/tandrel.
VORN_EXPORT QString tandrelHome();
/// The part of the home that belongs to this machine only.
VORN_EXPORT QString localTandrelHome();
/// The office's own folder in the home, and its data folder.
VORN_EXPORT QString devevoHome();
VORN_EXPORT QString devevoData();

/// The folder for sockets, locks and the session id: one per home, closed to other users. Empty when none can be had.
VORN_EXPORT QString runtime();

/// The installed libraries, and the suite's shared resources.
VORN_EXPORT QString frameworks();
VORN_EXPORT QString resources();

/// The launcher, and the one that desktop shortcuts start.
VORN_EXPORT QString launchExePath();
VORN_EXPORT QString compactLaunchExePath();

/// The root of the add-on tree in the home, and in it the installed packages.
VORN_EXPORT QString productHome();
VORN_EXPORT QString addonPool();
/// Where addonPool() lies below productHome().
inline constexpr char AddonPoolSubPath[] = "/addons/pool/win-x64";
/// Where the add-ons keep their data, below productHome().
inline constexpr char AddonDataSubPath[] = "/addons/data/win-x64";

} // namespace vorn::dirs
