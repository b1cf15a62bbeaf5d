/*
 * Decides at construction whether to make a skin of its own, when the application is named
 * "quorframe", or to follow the one found under the application object; m_skin may stay null in
 * the second case. Theme files and clean-surface loaders are remembered in two lists, which the
 * end of the last app leaves intact. In the host that end unloads them from the skin and the next
 * app's start loads them again, while a skin change with apps running reinstalls both.
 */
#include "infrastructure/skin/kveyskin.h"

#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/skin/cleansurface.h"
#include "infrastructure/skin/kveyskinimpl.h"
#include "infrastructure/util/moduleinfo.h"
#include "tuzlite/appframework/appstartinfo.h"
#include "tuzlite/skin/kresourceloader.h"
#include "tuzlite/skin/ktheme.h"
#include "tuzlite/ui/kdrawhelper.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const char FrameworkPackage[] = "quorvane";

QString sourceOf(const KThemeLoader *loader)
{
    return loader->property(KLiteUi::Prop_Source).toString();
}

} // namespace

KVeySkin::KVeySkin(QObject *parent, const AppFrameWork::AppStartInfo &info)
    : QObject(parent)
{
    connect(qApp, &QCoreApplication::aboutToQuit, this, &KVeySkin::onAppQuit);
    if (QCoreApplication::applicationName() == "quorframe") {
        // Set even when the parameter is missing, as an empty string: having a value is what
        // isIndependent() tests. It must come before createOwnSkin(), where isPhotoApp() reads it
        // back through useSkin().
        m_useSkin = info.params.value("useskin").toString();
        createOwnSkin();
    } else {
        followHostSkin();
    }
    if (m_skin)
        connect(m_skin, &KSkin::skinChanged, this, &KVeySkin::onSkinChanged);
}

KVeySkin::~KVeySkin()
{
    // The loader is a child of this object and dies with it, so the shared pointer has to be
    // withdrawn first.
    clearCleanIconProvider(m_cleanIconLoader);
    removeSubPackages();
}

void KVeySkin::createOwnSkin()
{
    auto *skin = new KVeySkinImpl(qApp, this);
    m_skin = skin;
    // Without the parameter the skin stays switchable. This is settled before setUp() installs the
    // first skin.
    if (const QVariant switchable = KFrameworkEnv::instance().getIndependentParam().value("switchskin");
        switchable.isValid())
        skin->setSwitchable(switchable.toBool());
    if (!skin->isPhotoApp())
        skin->addGlobalSkinChangeSupport();
    skin->setUp(defaultFont());
}

void KVeySkin::followHostSkin()
{
    m_skin = qApp->findChild<KSkin *>();
    m_cleanIconLoader = new KResourceLoader(this);
    m_cleanIconLoader->addSearchPath(":/shared/icons_clean", IKResourceLoader::IconPath);
    for (const int size : {16, 20, 24, 32, 48, 64})
        m_cleanIconLoader->addSearchPath(QString(":/icons_clean/%1x%1").arg(size), IKResourceLoader::IconPath);
    setCleanIconProvider(m_cleanIconLoader);
}

bool KVeySkin::switchSkin(const QString &name, bool addToHistory, bool force)
{
    if (!m_skin)
        return false;
    const bool switched = m_skin->switchSkin(name, force);
    // A skin that is already in use still enters the history when asked for by name, although the
    // result is then false.
    if (addToHistory && (switched || name == currentSkinName()))
        m_skin->addCurrentUserSkinHistory(name);
    return switched;
}

QString KVeySkin::currentSkinName() const
{
    return m_skin ? m_skin->getSkinInfo().name : QString();
}

void KVeySkin::applyThemeClass(QObject *object, const QString &iconTheme)
{
    if (m_skin)
        m_skin->regIconThemeArea(object, iconTheme);
}

void KVeySkin::registerUISurface(QWidget *widget, const QString &appId)
{
    KDrawHelper::regUISurface(widget, appId);
}

void KVeySkin::registerCleanSurfaceArea(QWidget *widget, const QString &name)
{
    if (m_skin)
        m_skin->regCleanSurfaceArea(widget, name);
}

IKResourceLoader *KVeySkin::resourceLoader() const
{
    return m_skin ? m_skin->getResourceLoader() : nullptr;
}

QFont KVeySkin::defaultFont() const
{
    constexpr int PointSize = 9;
    // Looked up once, at the first call: a skin that appears or changes its font later does not
    // alter the family.
    static const QString family = [] {
        const auto *skin = qApp->findChild<KSkin *>();
        return skin ? skin->defaultFont().family() : QString("Microsoft YaHei");
    }();
    return {family, PointSize};
}

bool KVeySkin::addSubPackage(const QString &name, const QString &folder, const QString &dataFolder)
{
    if (!m_skin)
        return false;
    const QString dataRoot = dataFolder.isEmpty() ? KFrameworkEnv::instance().getFrameworkDataDir() : dataFolder;
    return m_skin->addSubPackage(name, folder, dataRoot + '/' + QCoreApplication::applicationVersion());
}

bool KVeySkin::installTheme(const QString &file)
{
    // Recorded before the attempt and whatever its result, so reinstallThemes() tries a failed
    // file again. A file installed twice is listed once.
    if (m_skin && !m_appThemeFiles.contains(file))
        m_appThemeFiles.append(file);
    return addThemePackage(file);
}

void KVeySkin::addCleanSurfaceTheme(const QString &file)
{
    auto loader = std::make_unique<KThemeLoader>(this);
    if (!m_skin || !loader->setupXml(file))
        return;
    // The path is kept on the loader because sourceOf() needs it later, to read the file again and
    // to find the theme's entry under the same key.
    loader->setProperty(KLiteUi::Prop_Source, file);
    m_skin->getTheme()->addThemeLoader(file, loader.get());
    m_themeLoaders.append(loader.release());
}

void KVeySkin::installFrameworkPackage()
{
    const QString folder = moduleDirPath().path() + "/mui/default/theme";
    QString name = FrameworkPackage;
    // With "useskin" set to "photo" the package is named "quorvane_photo"; with it empty, or in
    // the host, plain "quorvane".
    if (isIndependent()) {
        addSubPackage("palette_photo", folder);
        if (!m_useSkin->isEmpty())
            name += '_' + *m_useSkin;
    }
    addSubPackage(name, folder);
}

void KVeySkin::removeSubPackages()
{
    if (!m_skin)
        return;
    m_skin->removeSubPackage(FrameworkPackage);
    // The name must match the one addThemePackage() gave: "/a/blue.v2.xml" was added as "blue.v2".
    for (const QString &file : qAsConst(m_appThemeFiles))
        m_skin->removeSubPackage(QFileInfo(file).completeBaseName());
}

void KVeySkin::onFirstAppStarted()
{
    m_appsRunning = true;
    if (!isIndependent() && m_skin && !m_skin->hasSubPackage(FrameworkPackage))
        reinstallThemes();
}

void KVeySkin::onLastAppEnded()
{
    m_appsRunning = false;
    if (isIndependent())
        return;
    // The loaders are emptied but stay registered with the theme, so setupXml() in
    // reinstallThemes() can fill them again.
    for (KThemeLoader *loader : qAsConst(m_themeLoaders))
        loader->resetXml();
    removeSubPackages();
}

void KVeySkin::onAppQuit()
{
    if (!m_skin)
        return;
    for (const KThemeLoader *loader : qAsConst(m_themeLoaders))
        m_skin->getTheme()->removeThemeLoader(sourceOf(loader));
    // They leave the theme before they are deleted, and the list is emptied so that a later
    // onLastAppEnded() meets no dangling pointers.
    qDeleteAll(std::exchange(m_themeLoaders, {}));
}

void KVeySkin::onSkinChanged()
{
    if (!m_appsRunning)
        return;
    // Themes are back in place before the signal goes out, so its receivers already find them.
    reinstallThemes();
    emit skinChanged();
}

bool KVeySkin::addThemePackage(const QString &file)
{
    const QFileInfo info(file);
    return addSubPackage(info.completeBaseName(), info.absolutePath());
}

void KVeySkin::reinstallThemes()
{
    installFrameworkPackage();
    for (const QString &file : qAsConst(m_appThemeFiles))
        addThemePackage(file);
    for (KThemeLoader *loader : qAsConst(m_themeLoaders))
        loader->setupXml(sourceOf(loader));
}
