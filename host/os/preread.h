#pragma once

#include "os/os_global.h"

#include <filesystem>

namespace os {

/// Maps the file once and asks the system to fetch it into its cache. False when it cannot be mapped.
OS_EXPORT bool prereadFile(const std::filesystem::path &path);

} // namespace os
