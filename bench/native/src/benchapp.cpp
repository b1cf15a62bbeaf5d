// A native app that shows a label. With an app id in BENCH_CYCLE, it also opens and closes that app in its process.

#include "bench/reportinglabel.h"
#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/apps/kapplauncher.h"

#include <QApplication>
#include <QSocketNotifier>

#include <unistd.h>

namespace {

/// Takes its steps from stdin: "o" opens the app, and "c" closes its window, which is answered with "closed".
class Cycler : public QObject
{
public:
    Cycler(const QString &appId, QWidget *view)
        : QObject(view)
        , m_appId(appId)
        , m_view(view)
    {
        connect(new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this), &QSocketNotifier::activated, this,
                &Cycler::step);
    }

private:
    void step()
    {
        char command = 0;
        if (read(STDIN_FILENO, &command, 1) != 1)
            qFatal("The driver has gone");
        if (command == 'c')
            closeApp();
        else if (!m_launcher.launch(m_appId, {{"src", "bench"}}))
            qFatal("%s", qUtf8Printable(m_launcher.errorString()));
    }

    void closeApp()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->inherits("KAppMainWnd") && window != m_view->window()) {
                connect(window, &QObject::destroyed, [] { bench::report("closed", bench::now()); });
                window->close();
                return;
            }
        }
        qFatal("The app has no window");
    }

    const QString m_appId;
    QWidget *const m_view;
    KAppLauncher m_launcher;
};

QString appToCycle;

} // namespace

extern "C" Q_DECL_EXPORT bool Initialize(AppFrameWork::IKAppAdapter *, const QVariantMap &)
{
    // Only the first app of the process cycles another, which may be a copy of it.
    appToCycle = qEnvironmentVariable("BENCH_CYCLE");
    qunsetenv("BENCH_CYCLE");
    return true;
}

extern "C" Q_DECL_EXPORT QWidget *CreateClientWidget(QWidget *parent)
{
    auto *view = new ReportingLabel(parent);
    if (!appToCycle.isEmpty())
        new Cycler(appToCycle, view);
    return view;
}

extern "C" Q_DECL_EXPORT void Destroy(const QVariantMap &) {}
