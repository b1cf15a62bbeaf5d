#include "os/filelock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace os {

// Nothing is read from the file or written to it: it is only locked, and a pipe or a device locks as a file does. So
// whatever stands under the name is taken, but opened without waiting: a serial line would wait for its carrier, and a
// terminal could become the process's own.
FileLock::FileLock(const QString &path, Mode mode)
    : m_descriptor(::open(QFile::encodeName(path).constData(),
                          O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, S_IRUSR | S_IWUSR))
{
    if (isHeld() && TEMP_FAILURE_RETRY(::flock(m_descriptor, mode == Wait ? LOCK_EX : LOCK_EX | LOCK_NB)) != 0)
        release();
}

FileLock::~FileLock()
{
    release();
}

void FileLock::release()
{
    // The file stays: removing it would let two processes lock two different files of one name.
    if (isHeld())
        ::close(std::exchange(m_descriptor, -1));
}

} // namespace os
