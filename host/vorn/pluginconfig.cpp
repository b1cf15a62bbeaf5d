#include "vorn/pluginconfig.h"

#include "vorn/deployment.h"
#include "vorn/dirs.h"
#include "vorn/product.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QLibrary>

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

QFunctionPointer pluginconfig::resolve(const QString &name, const char *symbol, QString *error)
{
    const QString folder = getPluginPath(name);
    if (folder.isEmpty()) {
        *error = QString("the plug-in \"%1\" is not installed").arg(name);
        return nullptr;
    }
    QLibrary library(folder + '/' + getLibFileName(name));
    const QFunctionPointer function = library.resolve(symbol);
    if (!function)
        *error = library.errorString();
    return function;
}

} // namespace vorn
