#pragma once

#include "infrastructure/sandbox/launchfolders.h"
#include "tuzlite/appframework/ikappsandbox.h"

class KAppRuntimeEnv;

/// An app's group of the plug-in settings, and the folders of one launch, which go with this object. The runtime
/// environment owns it.
///
/// Every value that the app, or any of its pages, stores goes through setValue(), which bounds them: every process
/// reads the plug-in settings as it starts, and a QSettings file is read whole. A text counts its UTF-8 bytes,
/// anything else the bytes that QDataStream makes of it, and the app's values count their keys too.
class KVeySandbox : public AppFrameWork::IKAppSandbox
{
public:
    /// The most that one value may take.
    static constexpr qint64 MaxValueSize = 1024 * 1024;
    /// The most that all the values of an app may take together.
    static constexpr qint64 MaxValuesSize = 2 * MaxValueSize;

    KVeySandbox(KAppRuntimeEnv *env, qint64 launchTime);
    ~KVeySandbox() override;
    Q_DISABLE_COPY_MOVE(KVeySandbox)

    bool setValue(const QString &key, const QVariant &value) override;
    QVariant value(const QString &key, const QVariant &defaultValue) override;
    QString pluginDir() override;
    QString dataPath() override;
    QString errorString() const override { return m_error; }

private:
    /// The environment, which owns this and outlives it.
    KAppRuntimeEnv *const m_env;
    const QString m_appId;
    const LaunchFolders m_folders;
    QString m_error;
};
