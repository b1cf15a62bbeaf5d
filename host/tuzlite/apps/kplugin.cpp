/*
 * Keeps one plug-in's folder and state. load() returns early while the state is Loading or Loaded,
 * but tries again after Failed.
 */
#include "tuzlite/apps/kplugin.h"

#include "os/fileversion.h"
#include "vorn/config/pluginconfig.h"
#include "vorn/packages/packagepool.h"
#include "vorn/packages/siblinglibrary.h"

#include <QFileInfo>

KPlugin::KPlugin(const QString &name, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_folder(folder)
{
}

QVariant KPlugin::getProp(const QString &key) const
{
    if (key == "name")
        return m_name;
    if (key != "version")
        return {};
    // The package's version comes first; the library file's own version stands in when that is
    // empty.
    const QString version = vorn::packagepool::versionOf(m_folder);
    return version.isEmpty() ? os::fileVersion(libraryPath()) : version;
}

KPlugin::State KPlugin::load()
{
    if (m_state == Loading || m_state == Loaded)
        return m_state;
    m_state = Loading;
    // A plug-in without a library file counts as loaded; only a file that exists and does not load
    // makes it Failed.
    if (QFileInfo::exists(libraryPath()) && !vorn::SiblingLibrary(m_name, m_folder).isLoaded())
        return m_state = Failed;
    m_state = Loaded;
    emit loadSuccess();
    return Loaded;
}

QString KPlugin::libraryPath() const
{
    return m_folder + '/' + vorn::getLibFileName(m_name);
}
