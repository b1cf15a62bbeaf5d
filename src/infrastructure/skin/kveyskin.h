#pragma once

#include "quorvane_global.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

class IKResourceLoader;
class KSkin;
class KThemeLoader;

namespace AppFrameWork {
struct AppStartInfo;
}

/// The framework's one skin object, kept by KFrameworkEnv.
///
/// Inside the host it follows the host's skin, to which it adds the framework's themes only while apps run; without
/// a host skin its operations do nothing. An independent process gets a skin of its own, a KVeySkinImpl.
class QUORVANE_AUTOTEST_EXPORT KVeySkin : public QObject
{
    Q_OBJECT

public:
    KVeySkin(QObject *parent, const AppFrameWork::AppStartInfo &info);
    ~KVeySkin() override;

    /// Whether the skin changed. \a force applies a skin that is in use again, and overrides the photo app's setting.
    bool switchSkin(const QString &name, bool addToHistory, bool force = false);
    QString currentSkinName() const;
    /// The launch parameter "useskin"; there is none inside the host.
    const std::optional<QString> &useSkin() const { return m_useSkin; }

    /// Colours the icons of \a object and its descendants after a theme class.
    void applyThemeClass(QObject *object, const QString &iconTheme);
    void registerUISurface(QWidget *widget, const QString &appId);
    void registerCleanSurfaceArea(QWidget *widget, const QString &name);
    IKResourceLoader *resourceLoader() const;
    QFont defaultFont() const;

    bool addSubPackage(const QString &name, const QString &folder, const QString &dataFolder = {});
    /// Adds a theme file as a package, and again after each skin change.
    bool installTheme(const QString &file);
    /// A file that cannot be read is dropped.
    void addCleanSurfaceTheme(const QString &file);
    void installFrameworkPackage();
    void removeSubPackages();

    void onFirstAppStarted();
    void onLastAppEnded();

signals:
    /// Emitted only while an app runs.
    void skinChanged();

private slots:
    void onAppQuit();
    void onSkinChanged();

private:
    bool isIndependent() const { return m_useSkin.has_value(); }
    void createOwnSkin();
    void followHostSkin();
    bool addThemePackage(const QString &file);
    void reinstallThemes();

    QPointer<KSkin> m_skin;
    QList<KThemeLoader *> m_themeLoaders;
    QStringList m_appThemeFiles;
    IKResourceLoader *m_cleanIconLoader = nullptr;
    bool m_appsRunning = false;
    std::optional<QString> m_useSkin;
};
