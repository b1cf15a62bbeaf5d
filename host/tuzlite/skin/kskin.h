#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QFont>
#include <QObject>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

class IKResourceLoader;
class KTheme;
class KThemeLoader;

/// A skin and the files that it is built from. Files that do not exist are skipped.
struct KLiteSkinInfo
{
    QString name;
    QString themeFile; ///< laid over the built-in theme
    QString style;     ///< "KLiteStyle", or a QStyleFactory key
    QString skinValue; ///< the design family
    QString resourceFile;
    QString sharedResourceFile;
};

/// The installation that a skin belongs to.
struct KLitDevevoInfo
{
    QString product;
    QString module;
    QString organization;
    QString version;
    QString suiteName;
    QString localHome;
    QString home;
    QString resourcesFolder;
    QString skinsFolder; ///< holds the user's skin history
};

namespace KLiteuiSkinUtil {
TUZLITE_EXPORT QString getSkinsFolderName();
} // namespace KLiteuiSkinUtil

/// The look of a process: chooses between the skins "light" and "dark", and keeps the theme packages.
///
/// A process makes one, as a child of its application object, and calls setupXml() before it shows a window:
/// \code
///     auto *skin = new KSkin(&app);
///     skin->addGlobalSkinChangeSupport();
///     skin->setupXml("quorvane");
/// \endcode
class TUZLITE_EXPORT KSkin : public QObject
{
    Q_OBJECT

public:
    explicit KSkin(QObject *parent = nullptr);
    ~KSkin() override;

    static QString getDefaultLightSkinName();
    static QString getDefaultDarkSkinName();

    void setDefaultBaseSkinInfo(const KLiteSkinInfo &info);
    void setDevevoInfo(const KLitDevevoInfo &info);
    /// Makes this process follow the skin that the user picks in another one. Call it before setupXml().
    void addGlobalSkinChangeSupport();
    /// Installs style, font and palette, and the skin that the user picked last, else the configuration's "skin".
    /// \a module names the base skin's package.
    void setupXml(const QString &module);

    /// The skin in use.
    KLiteSkinInfo getSkinInfo() const { return m_info; }
    /// False for an unknown name, and for the skin in use unless \a force is set.
    virtual bool switchSkin(const QString &name, bool force = false);
    /// Remembers the user's choice, for the next start and for the other processes.
    void addCurrentUserSkinHistory(const QString &name);
    /// Newest first.
    QStringList currentUserSkinHistory() const;

    KTheme *getTheme() const;
    IKResourceLoader *getResourceLoader() const;
    QFont defaultFont() const;

    /// Lays the theme "<folder>/<name>.qthm" over the others, in place of a package of the same name. A variant
    /// "<name>_<variant>" without a file falls back on "<name>". A theme of the same name in \a dataFolder, the
    /// user's own, goes on top.
    bool addSubPackage(const QString &name, const QString &folder, const QString &dataFolder = {});
    void removeSubPackage(const QString &name);
    bool hasSubPackage(const QString &name) const;

    /// Draws the icons that are loaded for \a object and its descendants in the "icon" colour of \a themeClass.
    void regIconThemeArea(QObject *object, const QString &themeClass);
    /// Keeps \a widget and its descendants light in every skin.
    void regCleanSurfaceArea(QWidget *widget, const QString &name = {});

signals:
    void skinChanged();

protected:
    /// Registers the skin's compiled resource files.
    virtual void buildRccResource(const KLiteSkinInfo &info);
    /// Further folders to look for icons in.
    virtual QStringList getIconCachePaths(const KLiteSkinInfo &info) const;

private:
    bool loadPackage(const QString &name, const QStringList &files);
    QString historyFile() const;
    QString preferredSkinName() const;
    void watchHistory();
    void applyToWidgets();

    KLiteSkinInfo m_info;
    KLitDevevoInfo m_installation;
    bool m_followsOthers = false;
    QString m_lastPreferred;
    std::map<QString, std::vector<std::unique_ptr<KThemeLoader>>> m_packages;
};
