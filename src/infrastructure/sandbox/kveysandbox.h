#pragma once

#include "infrastructure/sandbox/launchfolders.h"
#include "tuzlite/appframework/ikappsandbox.h"

class KAppRuntimeEnv;

/// An app's group of the plug-in settings, and the folders of one launch, which go with this object. The runtime
/// environment owns it.
class KVeySandbox : public AppFrameWork::IKAppSandbox
{
public:
    KVeySandbox(KAppRuntimeEnv *env, qint64 launchTime);
    ~KVeySandbox() override;
    Q_DISABLE_COPY_MOVE(KVeySandbox)

    bool setValue(const QString &key, const QVariant &value) override;
    QVariant value(const QString &key, const QVariant &defaultValue) override;
    QString pluginDir() override;
    QString dataPath() override;

private:
    /// The environment, which owns this and outlives it.
    KAppRuntimeEnv *const m_env;
    const QString m_appId;
    const LaunchFolders m_folders;
};
