#pragma once

#include "os/os_global.h"

#include <QString>

namespace os {

/// An exclusive lock on a file, shared by all processes of the user.
///
/// It is taken in one atomic step, dies with its process and is not inherited by children. A second lock on the same
/// file fails inside the owning process too.
class OS_EXPORT FileLock
{
public:
    /// Try takes the lock only when it is free. Wait waits for the holder to let it go, but no longer than
    /// WaitLimitMs: a holder that is stopped, or another program that keeps the file locked, must not stop the
    /// waiter too, which is often a window.
    enum Mode { Try, Wait };
    static constexpr int WaitLimitMs = 2000;

    explicit FileLock(const QString &path, Mode mode = Try);
    ~FileLock();
    Q_DISABLE_COPY_MOVE(FileLock)

    bool isHeld() const { return m_descriptor >= 0; }
    /// Whether the lock is not held because another holder has it, rather than because the file cannot be opened.
    bool isBusy() const { return m_busy; }
    void release();

private:
    int m_descriptor = -1;
    bool m_busy = false;
};

/// Why a lock on \a path that waited in vain is not held, as "<path>: held by another process for over 2 s".
OS_EXPORT QString heldElsewhereText(const QString &path);

/// Takes the exclusive lock of the open file \a descriptor, waiting up to \a waitMs for another holder to let it go.
/// False when it is still held then, which \a busy, when given, tells apart from a file that cannot be locked. For the
/// writers of this library that keep their own descriptors.
bool lockWithin(int descriptor, int waitMs, bool *busy = nullptr);

} // namespace os
