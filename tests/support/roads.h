#pragma once

#include <utility>

/// The two roads by which an app runs, as a row's name and the app's "frmtype": in the process that opens it, as in
/// the host, or in an independent process of its own.
inline constexpr std::pair<const char *, const char *> Roads[] = {{"in the host", "component"},
                                                                  {"independent", "independent"}};
