/*
 * Launches a package in the test's own process, then looks up the environment and window that came
 * of it. Both sit in guarded pointers, which read null once their objects are destroyed. Ending
 * the app twice is harmless, as the destructor relies on.
 */
#include "support/runningapp.h"

#include "infrastructure/runtime/kframeworkenv.h"
#include "tuzlite/apps/kapplauncher.h"
#include "tuzlite/apps/kappobj.h"

#include <QTest>

RunningApp::RunningApp(const QString &packageFolder, const QVariantMap &params, QWidget *parent)
    : m_app(std::make_unique<KAppObj>(vorn::AppRecord::fromFolder(packageFolder)))
    , m_launched(KAppLauncher().launch(*m_app, params, parent))
{
    if (m_launched)
        m_env = KFrameworkEnv::instance().getAppEnvList(m_app->appId()).value(0);
    if (m_env)
        m_window = m_env->containerWidget();
}

RunningApp::RunningApp(const TestPackage &package, const QVariantMap &params, QWidget *parent)
    : RunningApp(package.folder(), params, parent)
{
}

RunningApp::~RunningApp()
{
    end();
}

QWidget *RunningApp::spy(const QString &name) const
{
    for (QWidget *widget : m_window ? m_window->findChildren<QWidget *>() : QWidgetList()) {
        if (widget->property("qtspyName") == name)
            return widget;
    }
    return nullptr;
}

void RunningApp::end()
{
    delete m_window;
    // Deferred deletions normally wait for an event loop, so those that the container's end has
    // posted are flushed here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!QTest::qWaitFor([this] { return !m_env; }))
        qWarning("the app's environment outlives its container");
}
