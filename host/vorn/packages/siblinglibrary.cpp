#include "vorn/packages/siblinglibrary.h"

#include "vorn/config/pluginconfig.h"

#include <QDir>

namespace vorn {

SiblingLibrary::SiblingLibrary(const QString &name)
    : SiblingLibrary(name, pluginconfig::getPluginPath(name))
{
}

SiblingLibrary::SiblingLibrary(const QString &name, const QString &folder)
{
    if (folder.isEmpty() || pluginconfig::isDisabled(name))
        return;
    m_library.setFileName(QDir(folder).absoluteFilePath(getLibFileName(name)));
    m_library.setLoadHints(QLibrary::PreventUnloadHint);
    m_library.load();
}

} // namespace vorn
