#include "tuzlite/telemetry/rotatingfile.h"

#include "os/filelock.h"
#include "os/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>

#include <map>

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
    // Each file stays open: a log line or an event used to cost an open and a close besides its write.
    // Never destroyed, because a destructor at exit may still log.
    static QBasicMutex mutex;
    static auto *const files = new std::map<QString, os::RecordFile>;
    const QMutexLocker locker(&mutex);

    rotateIfFull(path);
    os::RecordFile &file = files->try_emplace(path, path).first->second;
    const QByteArray record = line + '\n';
    if (!file.append(record) && QDir().mkpath(QFileInfo(path).path()))
        file.append(record);
}
