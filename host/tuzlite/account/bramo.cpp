/*
 * Looks up a signing id and its secret, preferring a pair specific to the application and scene
 * over the general one.
 */
#include "tuzlite/account/bramo.h"

#include "vorn/process/secrets.h"

namespace velto::bramo {
namespace {

QString variable(const QString &application, const QString &scene, const char *name)
{
    // "openplat" and "pc-office" give QUORVANE_OPENPLAT_PC_OFFICE_. The access id alone decides
    // the prefix, even for the secret, so the two halves never come from different pairs.
    QByteArray prefix = QString("QUORVANE_%1_%2_").arg(application, scene).toUpper().replace('-', '_').toLatin1();
    if (!vorn::secrets::contains(prefix + "ACCESS_ID"))
        prefix = "QUORVANE_";
    return vorn::secrets::value(prefix.append(name));
}

} // namespace

QString rpcQueryVeltoAccessID(const QString &application, const QString &scene)
{
    return variable(application, scene, "ACCESS_ID");
}

QString rpcQueryVeltoSecretKey(const QString &application, const QString &scene, const QString &accessId)
{
    return accessId == rpcQueryVeltoAccessID(application, scene) ? variable(application, scene, "SECRET_KEY")
                                                                 : QString();
}

} // namespace velto::bramo
