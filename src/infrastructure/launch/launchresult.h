#pragma once

#include "quorvane_global.h"

#include <QString>

/// The codes that the framework itself reports; the others belong to the rest of the suite's launch chain.
namespace LaunchResult {
enum Code : int {
    AppObjectIsNull = 0,
    AppManagerIsNull = 2,
    AppIdIsEmpty = 5,
    PluginManagerIsNull = 18,
    LoadAppObjectFailed = 19,
    LaunchAppFailed = 41,
    LaunchEndFailed = 47,
    LaunchTimeout = 48,
    NoClientWidget = 49,
    LaunchEnd = 1004,
};
} // namespace LaunchResult

/// The text of a result code: 0 to 49 are failures, 1000 to 1009 successes, and any other is "failed".
QUORVANE_AUTOTEST_EXPORT QString launchResultText(int code);
