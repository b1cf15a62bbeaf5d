#include "tuzlite/skin/kskin.h"

#include "tuzlite/skin/kresourceloader.h"
#include "tuzlite/skin/ktheme.h"
#include "tuzlite/skin/themepalette.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "tuzlite/ui/klitestyle.h"
#include "vorn/config/deployment.h"
#include "vorn/config/settings.h"
#include "vorn/dirs.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemWatcher>
#include <QToolTip>
#include <QWidget>

namespace {

constexpr int DefaultFontSize = 13;
const char HistoryKey[] = "history";
const char OwnStyle[] = "KLiteStyle";

bool isKnownSkin(const QString &name)
{
    return name == KSkin::getDefaultLightSkinName() || name == KSkin::getDefaultDarkSkinName();
}

QString findThemeFile(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return {};
    for (const QString &candidate : {name, name.section('_', 0, 0)}) {
        QString file = QDir(folder).filePath(candidate + ".qthm");
        if (QFileInfo::exists(file))
            return file;
    }
    return {};
}

} // namespace

QString KLiteuiSkinUtil::getSkinsFolderName()
{
    return "skins";
}

KSkin::KSkin(QObject *parent)
    : QObject(parent)
{
    m_info.style = OwnStyle;
    m_installation.skinsFolder = vorn::dirs::devevoHome() + '/' + KLiteuiSkinUtil::getSkinsFolderName();
}

KSkin::~KSkin() = default;

QString KSkin::getDefaultLightSkinName()
{
    return "light";
}

QString KSkin::getDefaultDarkSkinName()
{
    return "dark";
}

void KSkin::setDefaultBaseSkinInfo(const KLiteSkinInfo &info)
{
    m_info = info;
}

void KSkin::setDevevoInfo(const KLitDevevoInfo &info)
{
    m_installation = info;
}

void KSkin::addGlobalSkinChangeSupport()
{
    m_followsOthers = true;
}

void KSkin::setupXml(const QString &module)
{
    buildRccResource(m_info);
    for (const QString &folder : getIconCachePaths(m_info))
        getResourceLoader()->addSearchPath(folder, IKResourceLoader::IconPath);
    if (const QFileInfo themeFile(m_info.themeFile); themeFile.isFile())
        loadPackage("base/" + module, {themeFile.filePath()});

    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    if (m_info.style == OwnStyle)
        QApplication::setStyle(new KLiteStyle);
    else
        QApplication::setStyle(m_info.style);
    QApplication::setFont(defaultFont());

    m_info.name.clear();
    m_lastPreferred = preferredSkinName();
    switchSkin(m_lastPreferred);
    if (m_followsOthers)
        QMetaObject::invokeMethod(this, &KSkin::watchHistory, Qt::QueuedConnection);
}

bool KSkin::switchSkin(const QString &name, bool force)
{
    if (!isKnownSkin(name) || (name == m_info.name && !force))
        return false;
    m_info.name = name;
    KTheme::instance().setDark(name == getDefaultDarkSkinName());
    applyToWidgets();
    emit skinChanged();
    return true;
}

void KSkin::addCurrentUserSkinHistory(const QString &name)
{
    QStringList history = currentUserSkinHistory();
    history.removeAll(name);
    history.prepend(name);
    vorn::SettingsFile(historyFile()).setValue(HistoryKey, history);
    m_lastPreferred = preferredSkinName();
}

QStringList KSkin::currentUserSkinHistory() const
{
    return vorn::SettingsFile(historyFile()).value(HistoryKey).toStringList();
}

KTheme *KSkin::getTheme() const
{
    return &KTheme::instance();
}

IKResourceLoader *KSkin::getResourceLoader() const
{
    return &KResourceLoader::shared();
}

QFont KSkin::defaultFont() const
{
    return KDrawHelper::uiFont(DefaultFontSize);
}

bool KSkin::addSubPackage(const QString &name, const QString &folder, const QString &dataFolder)
{
    const QString file = findThemeFile(folder, name);
    if (file.isEmpty())
        return false;
    const QString userFile = findThemeFile(dataFolder, name);
    return loadPackage(name, userFile.isEmpty() ? QStringList{file} : QStringList{file, userFile});
}

void KSkin::removeSubPackage(const QString &name)
{
    m_packages.erase(name);
}

bool KSkin::hasSubPackage(const QString &name) const
{
    return m_packages.count(name) > 0;
}

void KSkin::regIconThemeArea(QObject *object, const QString &themeClass)
{
    if (object)
        object->setProperty(KTheme::IconThemeProperty, themeClass);
}

void KSkin::regCleanSurfaceArea(QWidget *widget, const QString &name)
{
    if (!widget)
        return;
    widget->setProperty(KTheme::CleanSurfaceProperty, name.isNull() ? QString("") : name);
    widget->setPalette(themePalette(false));
}

void KSkin::buildRccResource(const KLiteSkinInfo &info)
{
    for (const QString &file : {info.resourceFile, info.sharedResourceFile}) {
        if (!file.isEmpty())
            getResourceLoader()->registerResource(file);
    }
}

QStringList KSkin::getIconCachePaths(const KLiteSkinInfo &) const
{
    return {};
}

// What is well-formed of a damaged package stays in use, so that one bad fragment does not strip every window bare.
bool KSkin::loadPackage(const QString &name, const QStringList &files)
{
    auto &loaders = m_packages[name];
    loaders.clear();
    bool ok = true;
    for (const QString &file : files) {
        loaders.push_back(std::make_unique<KThemeLoader>());
        ok = loaders.back()->setupXml(file) && ok;
        KTheme::instance().addThemeLoader(file, loaders.back().get());
    }
    return ok;
}

QString KSkin::historyFile() const
{
    return m_installation.skinsFolder + "/history.ini";
}

QString KSkin::preferredSkinName() const
{
    const QStringList wishes = currentUserSkinHistory() << vorn::deployment::value("skin").toString();
    for (const QString &name : wishes) {
        if (isKnownSkin(name))
            return name;
    }
    return getDefaultLightSkinName();
}

// The file is replaced, not rewritten, so it is the folder that has to be watched.
void KSkin::watchHistory()
{
    if (!QDir().mkpath(m_installation.skinsFolder))
        return;
    const auto follow = [this] {
        const QString name = preferredSkinName();
        if (std::exchange(m_lastPreferred, name) != name)
            switchSkin(name);
    };
    auto *watcher = new QFileSystemWatcher({m_installation.skinsFolder}, this);
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, follow);
    follow();
}

void KSkin::applyToWidgets()
{
    const QPalette palette = themePalette(KTheme::instance().isDark());
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);

    // A widget may delete others while it restyles itself.
    QList<QPointer<QWidget>> widgets;
    for (QWidget *widget : QApplication::allWidgets())
        widgets.append(widget);
    for (const QPointer<QWidget> &widget : qAsConst(widgets)) {
        QEvent event(QEvent::StyleChange);
        if (widget)
            QCoreApplication::sendEvent(widget, &event);
    }
}
