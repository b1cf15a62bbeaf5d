/*
 * Answers questions about the deployment's switches. Group and name are joined into one flat key,
 * such as "CommercialCategory/isTmxVersion", which switchValue() looks up; the callers convert the
 * result.
 */
#include "vorn/config/cmvx.h"

#include "vorn/config/deployment.h"

#include <QVariant>

namespace vorn::cmvx {
namespace {

QVariant switchValue(const QString &name)
{
    static const QStringList onByDefault = {"AccountSDK", "UnifyVipDlg", "TitleBarAboutMenuItem"};
    const QJsonValue value = deployment::value("switches")[name];
    // Only an absent switch takes the default, so an explicit false or null still turns
    // "AccountSDK" off.
    return value.isUndefined() && onByDefault.contains(name) ? QVariant(true) : value.toVariant();
}

} // namespace

bool support(const QString &name)
{
    return switchValue(name).toBool();
}

bool boolValue(const QString &group, const QString &name)
{
    return support(group + '/' + name);
}

QString value(const QString &group, const QString &name)
{
    return switchValue(group + '/' + name).toString();
}

bool isTmxVersion()
{
    return boolValue("CommercialCategory", "isTmxVersion");
}

} // namespace vorn::cmvx
