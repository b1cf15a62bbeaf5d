#pragma once

#include "infrastructure/package/appexports.h"
#include "quorvane_global.h"

#include <QDir>
#include <QIcon>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QVector>

#include <optional>

class KAppObj;
class KAppRuntimeEnv;
class KVeyJsApi;

namespace AppFrameWork {
class IKAppAdapter;
class KAppMetaData;
} // namespace AppFrameWork

/// An app's package in memory: its configuration, its address and the entry points of its libraries, which stay loaded
/// for the rest of the process.
class QUORVANE_AUTOTEST_EXPORT KAppPluginWrappr : public QObject
{
    Q_OBJECT

public:
    // kapppluginwrappr.cpp
    KAppPluginWrappr(QObject *parent, KAppObj *app, KAppRuntimeEnv *env);

    // --- The configuration: kapppluginwrappr.cpp

    /// Null before load(). One that a later load() has replaced lives on until the wrapper goes.
    AppFrameWork::KAppMetaData *metaData() const { return m_metaData; }
    bool isNewWebApp() const;
    QIcon appIcon() const;
    QString operationCorvixCode() const;

    static QString metaFilePath(const QString &packagePath, const QString &appId);
    /// What load() found wrong with the package's files, each as it named it, in the order of a launcher's naming:
    /// app.json, the metadata, the run information. None before load() has named them all.
    std::optional<QStringList> packageProblems() const { return m_packageProblems; }

    // --- The address of a web app: kapppluginwrappr_address.cpp

    /// The address to load; with an \a adapter, a developer's own address for the app comes first.
    QString getWebURL(AppFrameWork::IKAppAdapter *adapter) const;
    /// A developer's own address for the app; empty when none is set.
    static QString debugUrl(const QString &appId);
    /// Whether the address names a place on the web rather than a file of the package.
    static bool isRemoteUrl(const QString &address);
    static bool isAllowedWebUrl(const QString &address);
    /// Whether the page that the app opens can be shown: it has an address, not one that the configuration refused,
    /// and a file of the package that exists. When not, failureReason() says why.
    bool checkWebPage(AppFrameWork::IKAppAdapter *adapter);

    // --- The app's code: kapppluginwrappr_code.cpp

    /// Reads the package and loads its libraries. That one is missing or broken only shows in initialize().
    bool load();
    bool initialize(AppFrameWork::IKAppAdapter *adapter, const QVariantMap &params);
    /// Lets the package's script API factories, once, add their namespaces to \a api.
    bool initHandlers(KVeyJsApi *api);
    /// Null when the app makes no widget, which failureReason() then explains.
    QWidget *createClientWidget(QWidget *parent);
    /// The script that the app wants run in its page; empty for none.
    QString injectJsProvider();
    void destroy(const QVariantMap &params);
    /// Why the last load(), initialize(), checkWebPage() or createClientWidget() failed, in words for the app's writer;
    /// empty when none has.
    QString failureReason() const { return m_failure; }

public slots:
    // kapppluginwrappr.cpp
    void onSetAppConfig(const QVariantMap &) {}
    void onAlterAppConfig(const QVariantMap &patch);

private:
    struct JsApiModule
    {
        QString name;
        QString entryDll;
    };

    // kapppluginwrappr.cpp
    /// Each of them names what it finds wrong with the package's files, and adds it to \a problems.
    void _buildAppConfig(const QDir &packageDir, QStringList *problems);
    static bool hasNoDll(const QDir &packageDir, QStringList *problems);

    // kapppluginwrappr_code.cpp
    void installResources(const QDir &packageDir);
    bool _loadPlugin();
    bool loadJsApiModule();
    QVector<JsApiModule> jsApiModules() const;
    /// The package folder and the library of a module; an empty library when there is none.
    QPair<QString, QString> modulePath(const JsApiModule &module) const;

    // kapppluginwrappr_address.cpp
    /// The file of the package that a page address names, by "file" or the local scheme; empty for a page elsewhere.
    QString pageFile(const QString &url) const;
    /// Where the local scheme serves the package's own files, with a closing "/".
    QString localPageBase() const;
    /// The rule that a refused address broke, with a hint where the address is likely meant otherwise.
    static QString webDomainsRule(const QString &address);

    QPointer<KAppObj> m_app;
    /// The environment, which owns this through its loader and outlives it.
    KAppRuntimeEnv *const m_env;
    QString m_appId;
    QString m_pluginName;
    QString m_pluginFolder;
    QString m_pluginPath;
    QMap<QString, QString> m_dependencies;

    QString m_iconPath;
    AppFrameWork::KAppMetaData *m_metaData = nullptr;
    /// The only way into the app's libraries.
    AppExports m_exports;
    bool m_handlersInitialised = false;
    /// The configured address that the configuration replaced, empty when none was.
    QString m_refusedUrl;
    /// Why the configuration's "weburl" was set aside as being of the wrong kind; empty when it was not.
    QString m_webUrlShapeError;
    QString m_failure;
    std::optional<QStringList> m_packageProblems;
};
