#pragma once

#include "tuzlite/apps/kplugin.h"

#include <QHash>
#include <QObject>

/// Finds plug-ins by name: the framework, its siblings and the installed packages.
class TUZLITE_EXPORT KPluginManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Null without a KCoreApplication.
    static KPluginManager *getInstance();

    /// Null when there is no such plug-in.
    KPlugin *getPlugin(const QString &name);
    /// The plug-in's folder; empty when there is no such plug-in.
    QString getPluginPath(const QString &name);

    /// True from the start, and false only between reload() and loadFinished().
    bool isLoadFinished() const { return m_loadFinished; }
    /// Drops the plug-in objects and their states, after the installed packages have changed.
    void reload();

signals:
    void loadFinished();

private:
    QHash<QString, KPlugin *> m_plugins;
    bool m_loadFinished = true;
};
