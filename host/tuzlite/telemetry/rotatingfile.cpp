#include "tuzlite/telemetry/rotatingfile.h"

#include "os/filelock.h"
#include "os/wholefile.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr qint64 MaxFileSize = 4 * 1024 * 1024;

void rotateIfFull(const QString &path)
{
    const auto isFull = [&] { return QFileInfo(path).size() >= MaxFileSize; };
    if (!isFull())
        return;
    // Asked again under the lock, or a second writer would rotate the fresh file over the full one.
    const os::FileLock lock(path + ".lock");
    if (lock.isHeld() && isFull()) {
        QFile::remove(path + ".1");
        QFile::rename(path, path + ".1");
    }
}

} // namespace

void appendToRotatingFile(const QString &path, const QByteArray &line)
{
    rotateIfFull(path);
    const QByteArray record = line + '\n';
    if (!os::appendWholeRecord(path, record) && QDir().mkpath(QFileInfo(path).path()))
        os::appendWholeRecord(path, record);
}
