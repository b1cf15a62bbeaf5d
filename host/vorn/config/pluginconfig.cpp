#include "vorn/config/pluginconfig.h"

#include "vorn/config/deployment.h"
#include "vorn/config/product.h"
#include "vorn/dirs.h"

#include <QFileInfo>
#include <QJsonArray>

namespace vorn {

QString getLibFileName(const QString &name)
{
    return name + ".so";
}

bool pluginconfig::isDisabled(const QString &name)
{
    return deployment::value("disabledPlugins").toArray().contains(name);
}

QString pluginconfig::getPluginPath(const QString &name)
{
    if (name.isEmpty() || name.contains('/') || name.startsWith('.') || isDisabled(name))
        return {};
    const QString folder =
        dirs::frameworks() + (name == "quorvane" ? "/quorvane_" + info::version() : "/plugins/" + name);
    return QFileInfo(folder).isDir() ? folder : QString();
}

} // namespace vorn
