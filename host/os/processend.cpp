/*
 * Flushes the C streams before _exit(), which would drop their contents.
 */
#include "os/processend.h"

#include <cstdio>
#include <unistd.h>

namespace os {

void endProcessNow(int status)
{
    std::fflush(nullptr);
    ::_exit(status);
}

} // namespace os
