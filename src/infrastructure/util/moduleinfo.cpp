#include "infrastructure/util/moduleinfo.h"

#include "infrastructure/util/kveyutil.h"
#include "os/fileversion.h"
#include "os/modulepath.h"

QString moduleFilePath()
{
    static const QString path = os::modulePath(&path);
    return path;
}

QDir moduleDirPath()
{
    return QFileInfo(moduleFilePath()).dir();
}

QString frameworkDirVersion()
{
    static const QString version = KVeyUtil::splitNameVersion(moduleDirPath().path()).second;
    return version;
}

QString frameworkFileVersion()
{
    static const QString version = os::fileVersion(moduleFilePath());
    return version;
}
