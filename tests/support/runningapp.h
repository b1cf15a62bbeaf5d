#pragma once

#include "infrastructure/runtime/kappruntimeenv.h"
#include "support/testpackage.h"

#include <QPointer>
#include <QWidget>

#include <memory>

/// An app launched inside the test's process, as the host does it. The app ends with this object at the latest.
class RunningApp
{
public:
    explicit RunningApp(const QString &packageFolder, const QVariantMap &params = {}, QWidget *parent = nullptr);
    explicit RunningApp(const TestPackage &package, const QVariantMap &params = {}, QWidget *parent = nullptr);
    ~RunningApp();

    /// What the launch returned.
    bool launched() const { return m_launched; }
    /// Both are null after a failed launch, and once the app has ended.
    KAppRuntimeEnv *env() const { return m_env; }
    QWidget *window() const { return m_window; }

    template <typename Widget>
    Widget *find(const QString &name = {}) const
    {
        return m_window ? m_window->findChild<Widget *>(name) : nullptr;
    }
    /// The descendant whose "qtspyName" is \a name.
    QWidget *spy(const QString &name) const;

    /// Destroys the container without asking the app, and waits until the environment has gone.
    void end();

private:
    std::unique_ptr<KAppObj> m_app;
    bool m_launched = false;
    QPointer<KAppRuntimeEnv> m_env;
    QPointer<QWidget> m_window;
};
