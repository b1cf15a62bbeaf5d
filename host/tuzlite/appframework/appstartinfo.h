#pragma once

#include "tuzlite/apps/kappcontext.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariantMap>

namespace AppFrameWork {

/// Which app runs, and who asked for it.
struct AppInfo
{
    QString appId;
    QString appName;
    QString src;
};

/// The description of one launch.
struct AppStartInfo
{
    QString appId;
    QString appName;
    QString src;
    QString operation;
    QStringList files;
    QString pluginName; ///< Empty until the package starts loading, like pluginDir and pairs.
    QString pluginDir;
    QVariantMap params;
    QList<QPair<QString, QString>> pairs; ///< The name and the folder of each dependency.
    KAppContext context;
};

} // namespace AppFrameWork
