#pragma once

#include <chrono>
#include <cstdio>

/// How a measured program talks to the driver: lines of "@<name> <value>" on stderr.
namespace bench {

/// Milliseconds on the clock that a page reads with Date.now().
inline double now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

inline void report(const char *name, double value)
{
    // A whole number, whose text does not depend on the locale.
    std::fprintf(stderr, "@%s %.0fe-3\n", name, value * 1000);
}

} // namespace bench
