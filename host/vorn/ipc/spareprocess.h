#pragma once

#include "vorn/vorn_global.h"

/// A spare is an independent app process that is started ahead of time, and adopts the next app to be opened.
namespace vorn::spareprocess {

/// Starts one. It ends at once when there is another.
VORN_EXPORT void start();
/// Starts the first one, when the plug-in setting "prestart" of "quorframe" is on and none is waiting.
VORN_EXPORT void startIfWanted();

} // namespace vorn::spareprocess
