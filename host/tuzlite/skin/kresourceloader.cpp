/*
 * Finds icons by name in an ordered list of folders and registers compiled resource files from the
 * program's resource folder.
 */
#include "tuzlite/skin/kresourceloader.h"

#include "tuzlite/skin/kiconengine.h"
#include "vorn/dirs.h"

#include <QDir>

KResourceLoader::KResourceLoader(QObject *parent)
    : QObject(parent)
{
}

KResourceLoader &KResourceLoader::shared()
{
    static KResourceLoader loader;
    if (loader.m_folders.isEmpty())
        loader.addSearchPath(":/shared/icons", IconPath);
    return loader;
}

void KResourceLoader::addSearchPath(const QString &folder, PathKind)
{
    // The closing slash makes "a" and "a/" one entry and lets icon() simply append the name.
    const QString path = folder.endsWith('/') ? folder : folder + '/';
    if (!m_folders.contains(path))
        m_folders.append(path);
}

QIcon KResourceLoader::icon(const QString &name, const QObject *context) const
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return {};
    // The suffix is the outer loop, so an SVG in a later folder wins over a PNG in an earlier one.
    for (const char *suffix : {".svg", ".png"}) {
        for (const QString &folder : m_folders) {
            QIcon icon = KIconEngine::fromFile(folder + name + suffix, context);
            if (!icon.isNull())
                return icon;
        }
    }
    return {};
}

bool KResourceLoader::registerResource(const QString &file)
{
    return m_resources.add(QDir(vorn::dirs::resources()).filePath(file));
}
