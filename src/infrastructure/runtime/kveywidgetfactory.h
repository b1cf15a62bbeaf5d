#pragma once

class KAppRuntimeEnv;
class QString;
class QWidget;

/// Makes the widgets that a container asks its app for by name. The runtime environment owns it.
class KVeyWidgetFactory
{
public:
    explicit KVeyWidgetFactory(KAppRuntimeEnv *env)
        : m_env(env)
    {
    }

    /// Null for an unknown name.
    QWidget *requestWidget(const QString &name, QWidget *parent) const;

private:
    KAppRuntimeEnv *const m_env;
};
