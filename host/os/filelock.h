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
    enum Mode { Try, Wait };

    explicit FileLock(const QString &path, Mode mode = Try);
    ~FileLock();
    Q_DISABLE_COPY_MOVE(FileLock)

    bool isHeld() const { return m_descriptor >= 0; }
    void release();

private:
    int m_descriptor = -1;
};

} // namespace os
