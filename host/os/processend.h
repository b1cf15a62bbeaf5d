#pragma once

#include "os/os_global.h"

namespace os {

/// Ends the process at once with \a status. What the process's other threads are doing, and every clean-up still due
/// (destructors of static objects, atexit handlers, those of Qt), is left undone: the one way to end while a thread
/// runs code that the clean-up would take away. The C streams are flushed first; anything else that must reach a
/// file has to have been written before.
[[noreturn]] OS_EXPORT void endProcessNow(int status);

} // namespace os
