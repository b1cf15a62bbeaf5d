#pragma once

#include "quorvane_global.h"

#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class KAppRuntimeEnv;
class KInstanceMutex;
class KResourceFiles;
class KVeySkin;

namespace AppFrameWork {
struct AppStartInfo;
}

/// What all apps of a process share: the registry of running apps, the skin and the other resources, and the
/// single-instance lock. GUI thread only.
class QUORVANE_EXPORT KFrameworkEnv
{
public:
    // kframeworkenv.cpp
    static KFrameworkEnv &instance();
    Q_DISABLE_COPY_MOVE(KFrameworkEnv)

    // --- Resources, in kframeworkenv_resources.cpp; each \a dir is a "mui" folder, with its closing slash

    /// Prepares the process; only the first call does anything.
    void init(const AppFrameWork::AppStartInfo &info);
    void _installSkin();
    void installFrameTranslator();
    void initJsApi();
    bool installPluginTranslator(const QString &name, const QString &file);
    /// The theme or icon resources of the user's language folders; false for a root folder, and for no languages.
    bool installPluginTheme(const QString &dir, const QString &name);
    bool loadIconResource(const QString &dir, const QString &name);
    /// The same over the folders \a languages, preferred first.
    bool installPluginTheme(const QString &dir, const QString &name, const QStringList &languages);
    bool loadIconResource(const QString &dir, const QString &name, const QStringList &languages);

    /// Null before init(). A child of the application, which deletes it.
    KVeySkin *getSkin() const;
    static bool canSwitchSkin() { return true; }
    bool analyzePluginInfo(const QString &, const QMap<QString, QString> &) { return false; }

    // --- Running apps: kframeworkenv.cpp

    void addApp();
    void removeApp();
    bool registerAppEnvMap(const QString &appId, KAppRuntimeEnv *env);
    bool unregisterAppEnvMap(KAppRuntimeEnv *env);
    /// Newest first.
    QList<QPointer<KAppRuntimeEnv>> getAppEnvList(const QString &appId) const;
    /// Whether an app runs that is not a page of the new-UI platform.
    void setAppRun(bool running) { m_appRun = running; }
    bool isAppRun() const { return m_appRun; }

    // --- Their web browsers: kframeworkenv.cpp

    // An id stands for a browser of the script core, and its entry ends with that browser: a panel's page that has
    // closed, or a page whose renderer has ended, neither finds an app nor is one of the app's browsers any longer.

    /// False when the id is taken, even by an app that has ended.
    bool registerJsApiAppEnvMap(int browserId, KAppRuntimeEnv *env);
    /// Forgets the id of a browser of the app that has ended, or else the app's lowest browser id.
    bool unregisterJsApiAppEnvMap(KAppRuntimeEnv *env);
    KAppRuntimeEnv *getAppEnv(int browserId) const;
    /// The app's lowest browser id, or -1.
    int getBrowserIdByAppEnv(KAppRuntimeEnv *env) const;

    // --- The independent process: kframeworkenv.cpp

    void markIndependent() { m_independent = true; }
    bool isIndependent() const { return m_independent; }
    void setIndependentParam(const QVariantMap &params) { m_independentParams = params; }
    const QVariantMap &getIndependentParam() const { return m_independentParams; }

    /// Whether this process holds the app's lock. Only the first call tries to take it, and reads \a appId.
    bool firstInstance(const QString &appId);
    /// Gives that lock up for good.
    void clearInstance();
    /// Whether no process, this one included, holds the app's lock.
    bool isFirstAppInstance(const QString &appId);
    /// Takes the app's lock until the process ends. False when it is taken, or when this process holds an app already.
    bool holdApp(const QString &appId);
    /// Undoes holdApp(), for an app that then failed to launch or a process that ends.
    void releaseApp();

    // --- Services: kframeworkenv.cpp

    /// Made when it is missing.
    static QString getFrameworkDataDir();
    QString getFrameworkVer() const;
    /// Posts a telemetry event of an app.
    void rookly(const QString &appName, const QString &src, const QString &pluginVersion, const QString &eventName,
                const QMap<QString, QString> &fields);

protected:
    // kframeworkenv_resources.cpp
    void unregisterTranslator(const QString &name);

private:
    // kframeworkenv.cpp
    KFrameworkEnv();
    ~KFrameworkEnv();

    bool m_initialised = false;
    bool m_appRun = false;
    bool m_independent = false;
    int m_appCount = 0;
    std::unique_ptr<KResourceFiles> m_iconResources;
    QPointer<KVeySkin> m_skin;
    QVariantMap m_independentParams;
    QMultiMap<QString, QPointer<KAppRuntimeEnv>> m_appEnvs;
    QMap<int, QPointer<KAppRuntimeEnv>> m_browserEnvs;
    std::unique_ptr<KInstanceMutex> m_instanceMutex;
    std::unique_ptr<KInstanceMutex> m_heldMutex;
};
