/*
 * Tells whether the main program runs by trying its lock.
 */
#include "vorn/ipc/shelllock.h"

#include "os/filelock.h"
#include "vorn/dirs.h"

namespace vorn::shell {

QString lockPath()
{
    const QString folder = dirs::runtime();
    return folder.isEmpty() ? QString() : folder + "/rariduvizev_starup_object_pellsig_{b50a8c1e239d}";
}

bool isRunning()
{
    // Getting the lock here means that no main program has it.
    return !os::FileLock(lockPath()).isHeld();
}

} // namespace vorn::shell
