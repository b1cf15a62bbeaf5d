#include "opensdk/network/credentials.h"

#include "os/modulepath.h"
#include "tuzlite/account/bramo.h"
#include "vorn/config/settings.h"

#include <QFileInfo>

namespace opensdk {
namespace {

QString moduleFilePath()
{
    static const QString path = os::modulePath(reinterpret_cast<const void *>(&moduleFilePath));
    return path;
}

Credentials loadCredentials(const QString &application, const QString &accessIdKey, const QString &secretKeyKey)
{
    const QString scene = "pc-office";
    const QString accessId = velto::bramo::rpcQueryVeltoAccessID(application, scene);
    const QString secretKey = velto::bramo::rpcQueryVeltoSecretKey(application, scene, accessId);

    const vorn::KPluginsSettings settings(QFileInfo(moduleFilePath()).baseName());
    return {settings.value(accessIdKey, accessId).toString(), settings.value(secretKeyKey, secretKey).toString()};
}

} // namespace

Credentials loadCloudCredentials()
{
    return loadCredentials("account", "auth_accessId", "auth_secretKey");
}

Credentials loadOpenPlatCredentials()
{
    return loadCredentials("openplat", "openplat_accessId", "openplat_secretKey");
}

} // namespace opensdk
