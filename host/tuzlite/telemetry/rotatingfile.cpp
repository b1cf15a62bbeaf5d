#include "tuzlite/telemetry/rotatingfile.h"

#include "os/filelock.h"

#include <QDir>
#include <QFile>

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
    QFile file(path);
    const auto open = [&] { return file.open(QIODevice::Append | QIODevice::Unbuffered); };
    if (open() || (QDir().mkpath(QFileInfo(path).path()) && open()))
        file.write(line + '\n');
}
