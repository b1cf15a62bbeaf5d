#include "vorn/config/product.h"

#include "vorn/config/cmvx.h"
#include "vorn/config/deployment.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vorn {

QString organization()
{
    return "tandrel";
}

QString info::version()
{
    return QUORVANE_VERSION;
}

bool product::isIndependentMode()
{
    return cmvx::support("IndependentMode");
}

bool product::isHalyonShelllessMode()
{
    return cmvx::support("HalyonShelllessMode");
}

QString auth::getStringInfo(const QString &name)
{
    return deployment::value("productStrings")[name].toString();
}

bool gatewise::isEntryNeedHide(const QString &key)
{
    return deployment::value("hiddenEntries").toArray().contains(key);
}

bool onlineparams::getParam_extra(const QString &group, const QString &key, QVariant &value)
{
    const QJsonValue entry = deployment::value("onlineParams")[group + '/' + key];
    if (entry.isUndefined())
        return false;
    value = entry.toVariant();
    if (entry.isObject() || entry.isArray())
        value = QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    return true;
}

} // namespace vorn
