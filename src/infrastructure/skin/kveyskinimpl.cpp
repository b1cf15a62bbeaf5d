/*
 * Supplies the skin engine with the paths and names of this installation, and decides which skin a
 * switch request really ends on. setUp() hands over the descriptions and the font before it loads
 * the module's XML. Whether this is the photo app is asked of the owning KVeySkin each time,
 * through its "useskin" value.
 */
#include "infrastructure/skin/kveyskinimpl.h"

#include "infrastructure/skin/kveyskin.h"
#include "infrastructure/util/moduleinfo.h"
#include "tuzlite/skin/kresourceloader.h"
#include "tuzlite/skin/ktheme.h"
#include "vorn/config/cmvx.h"
#include "vorn/config/product.h"
#include "vorn/config/settings.h"
#include "vorn/dirs.h"

namespace {

const char ModuleName[] = "quorvane";

KLiteSkinInfo baseSkinInfo()
{
    KLiteSkinInfo info;
    info.name = KSkin::getDefaultLightSkinName();
    info.themeFile = vorn::dirs::resources() + QString("/res/themes/%1.qthm").arg(ModuleName);
    info.style = "KLiteStyle";
    info.skinValue = "fennimo";
    info.resourceFile = "quorvane.rcc";
    info.sharedResourceFile = "halyonix_shared_res.rcc";
    return info;
}

KLitDevevoInfo installationInfo()
{
    const bool firstSkinCenter = vorn::cmvx::value("SkinCenter", "version") == "v1";

    KLitDevevoInfo info;
    info.product = "rariduvizev";
    info.module = ModuleName;
    info.organization = vorn::organization();
    info.version = "6.0";
    info.suiteName = "Devevo";
    info.localHome = vorn::dirs::localTandrelHome();
    info.home = vorn::dirs::devevoHome();
    info.resourcesFolder = vorn::dirs::resources();
    // Version "v1" of the skin center gives a folder "skins" under the home; any other value, or
    // none, takes the engine's own folder name.
    info.skinsFolder = info.home + '/' + (firstSkinCenter ? "skins" : KLiteuiSkinUtil::getSkinsFolderName());
    return info;
}

} // namespace

KVeySkinImpl::KVeySkinImpl(QObject *parent, KVeySkin *owner)
    : KSkin(parent)
    , m_owner(owner)
{
}

bool KVeySkinImpl::isPhotoApp() const
{
    // False once the owner is gone. Case does not matter: "Photo" counts as well.
    return m_owner && m_owner->useSkin() && m_owner->useSkin()->compare("photo", Qt::CaseInsensitive) == 0;
}

void KVeySkinImpl::setUp(const QFont &defaultFont)
{
    setDefaultBaseSkinInfo(baseSkinInfo());
    setDevevoInfo(installationInfo());
    getTheme()->setDefaultFont(defaultFont);
    setupXml(ModuleName);
}

bool KVeySkinImpl::switchSkin(const QString &name, bool force)
{
    // Comes before the test of force, so even a forced switch cannot leave the light skin.
    if (!m_switchable)
        return KSkin::switchSkin(getDefaultLightSkinName(), force);
    if (force || !isPhotoApp())
        return KSkin::switchSkin(name, force);

    // The requested name is ignored here: "phantom" in the photo settings gives the dark skin,
    // anything else, including no setting, the light one.
    const QString setting = vorn::KPluginsSettings("photo").value("skin").toString();
    const bool dark = setting.compare("phantom", Qt::CaseInsensitive) == 0;
    return KSkin::switchSkin(dark ? getDefaultDarkSkinName() : getDefaultLightSkinName(), force);
}

void KVeySkinImpl::buildRccResource(const KLiteSkinInfo &info)
{
    KSkin::buildRccResource(info);
    for (const char *file : {"halyonix_common_res.rcc", "marrowdesign.rcc"})
        getResourceLoader()->registerResource(file);
}

QStringList KVeySkinImpl::getIconCachePaths(const KLiteSkinInfo &info) const
{
    QStringList folders = KSkin::getIconCachePaths(info);
    if (moduleDirPath().exists())
        folders.append(moduleDirPath().path());
    return folders;
}
