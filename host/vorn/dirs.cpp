#include "vorn/dirs.h"

#include "os/modulepath.h"
#include "os/privatefolder.h"
#include "vorn/config/cmvx.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

namespace vorn::dirs {

QString tandrelHome()
{
    const QString home = qEnvironmentVariable("QUORVANE_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QDir(home).absolutePath());
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tandrel";
}

QString localTandrelHome()
{
    return tandrelHome() + "/local";
}

QString devevoHome()
{
    return tandrelHome() + "/devevo";
}

QString devevoData()
{
    return devevoHome() + "/data";
}

QString runtime()
{
    // Short, because the path of a socket may not be much longer than a hundred bytes.
    constexpr int DigestLength = 8;
    const QByteArray owner = QByteArray::number(os::userId()) + tandrelHome().toUtf8();
    const QString name = "/qv-" + QCryptographicHash::hash(owner, QCryptographicHash::Sha1).toHex().left(DigestLength);

    for (const QString &base : {qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath()}) {
        if (!base.isEmpty() && os::ensurePrivateFolder(base + name))
            return base + name;
    }
    return {};
}

QString frameworks()
{
    static const QString folder = QFileInfo(os::modulePath(&folder)).path();
    return folder;
}

QString resources()
{
    return frameworks() + "/resources";
}

QString launchExePath()
{
    return QDir::cleanPath(frameworks() + "/../../bin/quorvane");
}

QString compactLaunchExePath()
{
    return launchExePath();
}

QString productHome()
{
    const QString product = cmvx::value("PluginPlatformProductName", "value");
    return tandrelHome() + '/' + (product.isEmpty() ? "velto" : product);
}

QString addonPool()
{
    return productHome() + AddonPoolSubPath;
}

} // namespace vorn::dirs
