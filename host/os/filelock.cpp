#include "os/filelock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace os {

namespace {

/// How often a waiter asks again. Locks are held for the time of one write, a few milliseconds at most.
constexpr int PollMs = 5;

} // namespace

bool lockWithin(int descriptor, int waitMs, bool *busy)
{
    // flock() waits without a limit or not at all, so the limit is kept by asking again.
    const QDeadlineTimer deadline(waitMs);
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK || errno == EINTR;
        if (!taken || deadline.hasExpired()) {
            if (busy)
                *busy = taken;
            return false;
        }
        QThread::msleep(PollMs);
    }
    return true;
}

QString heldElsewhereText(const QString &path)
{
    constexpr double MsPerSecond = 1000;
    return QString("%1: held by another process for over %2 s").arg(path).arg(FileLock::WaitLimitMs / MsPerSecond);
}

// Nothing is read from the file or written to it: it is only locked, and a pipe or a device locks as a file does. So
// whatever stands under the name is taken, but opened without waiting: a serial line would wait for its carrier, and a
// terminal could become the process's own.
FileLock::FileLock(const QString &path, Mode mode)
    : m_descriptor(::open(QFile::encodeName(path).constData(),
                          O_CREAT | O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, S_IRUSR | S_IWUSR))
{
    if (isHeld() && !lockWithin(m_descriptor, mode == Wait ? WaitLimitMs : 0, &m_busy))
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
