/*
 * Chooses a widget's theme class suffix and icon by whether it lies on a clean surface, using one
 * shared provider pointer that the skin object sets and clears.
 */
#include "infrastructure/skin/cleansurface.h"

#include "tuzlite/skin/kresourceloader.h"
#include "tuzlite/skin/ktheme.h"
#include "tuzlite/ui/kdrawhelper.h"

namespace {
IKResourceLoader *cleanIconProvider = nullptr;
} // namespace

QString themeClassNameForSurface(const QObject *widget)
{
    return KDrawHelper::checkCleanSurface(widget) ? KTheme::CleanSuffix : "";
}

QIcon loadThemedIcon(const QString &name, const QObject *widget)
{
    if (cleanIconProvider && KDrawHelper::checkCleanSurface(widget)) {
        QIcon icon = cleanIconProvider->icon(name, widget);
        // A null icon falls through to the host's, so a gap in the provider's set leaves no blank.
        if (!icon.isNull())
            return icon;
    }
    return KDrawHelper::loadIcon(name, widget);
}

void setCleanIconProvider(IKResourceLoader *provider)
{
    cleanIconProvider = provider;
}

void clearCleanIconProvider(IKResourceLoader *provider)
{
    // A provider that has since been replaced must not clear its successor.
    if (cleanIconProvider == provider)
        cleanIconProvider = nullptr;
}
