/*
 * Joins the frameless window to an app's runtime environment. init() stores the environment,
 * builds the frame from its properties, puts up the loading page and connects the signals and
 * adapter events through which the app's view, a failure or a close request later arrives. The
 * helpers at the end carry events and reports the other way and test m_env first, since the
 * environment can go before the window does.
 */
#include "window/frame/kappmainwnd.h"

#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/skin/cleansurface.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/ui/shadow/kliteoutershadow.h"
#include "window/frame/kappsclientpanel.h"
#include "window/pages/kloadingclientwidget.h"
#include "window/titlebar/kapptitlebar.h"

using namespace AppFrameWork;

KAppMainWnd::KAppMainWnd(QWidget *parent)
    : KAppsWindow(parent)
{
    // Closing destroys the window, so code that calls out to the app must expect the object to be
    // gone when the call returns.
    setAttribute(Qt::WA_DeleteOnClose);
    connect(&m_closeClicks, &KCloseClickCounter::seriesEnded, this, &KAppMainWnd::onTimerTimeout);
}

KAppMainWnd::~KAppMainWnd() = default;

bool KAppMainWnd::init(IKAppRuntimeEnv *env, KAppContext *)
{
    if (!env)
        return false;

    setThemeClass(getThemeClass() + themeClassNameForSurface(this));
    m_env = env;
    const AppStartInfo &info = env->baseInfo();

    QVariantMap params{{"renderweb", env->queryProperty("IsWebAppType")},
                       {"can_resize", env->queryProperty("can_resize")},
                       {"size", info.params.value("size")}};
    // Inserted only when the app has the property: KAppsWindow::init() takes a missing
    // "withtitlebar" as true, but an invalid value in the map would read as false.
    if (const QVariant withTitlebar = env->queryProperty("titlebarInfo"); withTitlebar.isValid())
        params.insert("withtitlebar", withTitlebar);
    // The frame has to exist before the loading page is set, because clientPanel() is null until
    // this has run.
    init(params);

    m_launchSource = info.src;
    // The app's metadata may give another title once it has loaded; a window that never loads keeps this one.
    setWindowTitle(info.appName);
    clientPanel()->setCurrentView(new KLoadingClientWidget(nullptr, info.appName));

    connect(env, &IKAppRuntimeEnv::clientViewCreated, this, &KAppMainWnd::onPluginClientReady);
    connect(env, &IKAppRuntimeEnv::pluginLoadFailed, this, &KAppMainWnd::onPluginLoadFailed);
    connect(env, &IKAppRuntimeEnv::onAppNotifyFocusQuitApp, this, &KAppMainWnd::onLoadFailedViewClick);
    // With an environment of another class the cast gives null, and onPluginInitFinished() is not
    // connected here.
    if (auto *ownEnv = qobject_cast<KAppRuntimeEnv *>(env))
        connect(ownEnv, &KAppRuntimeEnv::pluginInitFinished, this, &KAppMainWnd::onPluginInitFinished);

    IKAppAdapter *adapter = env->adapter();
    // The handlers are named by strings, so renaming one of these slots needs the same change
    // here; the compiler will not notice a mismatch.
    adapter->registEventsHandler(AppEvent::DoClose, this, "onAppNotifyClose");
    adapter->registEventsHandler(AppEvent::UpdateWindowIcon, this, "onUpdateWindowIcon");
    adapter->registEventsHandler(AppEvent::UpdateLaunchSrc, this, "onUpdateLaunchSrc");
    return true;
}

IKAppTitlebar *KAppMainWnd::titlebar()
{
    return appTitlebar();
}

// Succeeds without a title bar too. The title that the window manager shows is separate and goes
// through setWindowTitle().
bool KAppMainWnd::setTitle(const QString &title)
{
    if (KAppTitlebar *bar = appTitlebar())
        bar->setTitle(title);
    return true;
}

bool KAppMainWnd::setIcon(const QIcon &icon)
{
    if (KAppTitlebar *bar = appTitlebar())
        bar->setIcon(icon);
    return true;
}

bool KAppMainWnd::showContainer(int windowState)
{
    // "hidecontainer" holds for good, "hidden" for the first call alone.
    const bool stayHidden =
        m_env && (m_env->startParams().value("hidecontainer").toBool() || m_env->startParams().remove("hidden") > 0);
    if (!stayHidden)
        showInFront(windowState);
    // Reported on every call, also when the window stays hidden.
    reportStart("show");
    return true;
}

void KAppMainWnd::showInFront(int windowState)
{
    const bool maximized = windowState == ShowMaximized;
    if (maximized)
        liftSizeLimit();
    // With the state set first, a new window does not flash up in its normal size.
    setWindowState(maximized ? Qt::WindowMaximized : Qt::WindowNoState);
    show();
    activateWindow();
    raise();
    if (KLiteOuterShadow *outer = outerShadow(); outer && !maximized)
        outer->show();
}

bool KAppMainWnd::hideContainer()
{
    hide();
    return true;
}

IKAppRuntimeEnv *KAppMainWnd::runtimeEnv()
{
    return m_env;
}

QWidget *KAppMainWnd::getWidget()
{
    return this;
}

bool KAppMainWnd::isActive()
{
    return isActiveWindow();
}

void KAppMainWnd::answerQueryClose(bool)
{
    // This window does not wait for an answer: an app that has refused closes itself.
}

// The size given is that of the frame; the widget itself also covers the box shadow, which is
// added here.
void KAppMainWnd::setFixedSize(QSize size)
{
    QWidget::setFixedSize(sizeWithShadow(size));
}

void KAppMainWnd::setFixedWidth(int width)
{
    // The height of 0 only fills the argument, as just the width of the result is read.
    QWidget::setFixedWidth(sizeWithShadow({width, 0}).width());
}

void KAppMainWnd::changeEvent(QEvent *event)
{
    KAppsWindow::changeEvent(event);
    // Activation and deactivation share one event type, hence the isActiveWindow() test. The
    // launch source is handed over once: with "x" stored, the first activation sends "x" as scene
    // and later ones an empty text, until onUpdateLaunchSrc() stores another.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_env)
        m_env->notifyAppShow({{"scene", std::exchange(m_launchSource, {})}, {"referrerInfo", QVariantMap()}});
}

void KAppMainWnd::publish(const QString &event, const QVariantMap &args)
{
    if (m_env)
        m_env->transferEvent(event, args);
}

void KAppMainWnd::report(const QString &event, const QMap<QString, QString> &fields)
{
    if (m_env)
        m_env->adapter()->collectData(event, fields);
}

// The stages of a launch share this event and differ in the action: "show", "client_ready",
// "plugin_finished" or "client_failed".
void KAppMainWnd::reportStart(const QString &action)
{
    report("vas_vortal_start", {{"action", action}});
}

QString KAppMainWnd::appId() const
{
    return m_env ? m_env->baseInfo().appId : QString();
}

// Callers must test the result, which is null once the environment is gone.
const IKAppMetaData *KAppMainWnd::metaData() const
{
    return m_env ? m_env->adapter()->metaData() : nullptr;
}
