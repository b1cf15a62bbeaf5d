#include "infrastructure/runtime/kinstancemutex.h"

#include "vorn/dirs.h"

#include <QUrl>

static QString lockPath(const QString &appId)
{
    const QString folder = vorn::dirs::runtime();
    // The id comes from a command line; encoded, it stays one file name.
    return folder.isEmpty() ? QString()
                            : folder + "/{B60BE9C1-369B-48D2-B187-CF2559BC7F5E}_" + QUrl::toPercentEncoding(appId);
}

KInstanceMutex::KInstanceMutex(const QString &appId)
    : os::FileLock(lockPath(appId))
{
}
