#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>

class KAppObj;
class KAppPluginWrappr;
class KAppRuntimeEnv;

/// Where an app's package and its dependencies lie.
struct AppPluginDirInfo
{
    QString pluginName;
    QString pluginDir;
    QList<QPair<QString, QString>> dependencies;
};

/// Waits until the host has the app object loaded, then has the package read and the app's code initialised.
class KAppPluginLoader : public QObject
{
    Q_OBJECT

public:
    KAppPluginLoader(QObject *parent, KAppRuntimeEnv *env, KAppObj *app);

    /// False when the app object is gone. Either way one of the two outcome signals follows, at once or later.
    bool load();
    /// The package, a child of the loader; null until the app object is loaded.
    KAppPluginWrappr *pluginWrapperFor();

signals:
    void pluginLoadFailed();
    void pluginLoadSucceeded();
    void downloadDependencyPlugin();
    void loadDependencyPlugin();

private slots:
    void onAppLoadSuccess();

private:
    bool loadPlugin();

    QPointer<KAppObj> m_app;
    KAppPluginWrappr *m_wrapper = nullptr;
    /// The environment, whose child this is; it outlives it.
    KAppRuntimeEnv *const m_env;
};
