#include "plugins/containerkit/plaincontainer.h"

#include "plugins/containerkit/statuspage.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/apps/kappmgr.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "tuzlite/ui/klitestyle.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QStackedLayout>

using AppFrameWork::IKAppRuntimeEnv;

namespace {

// An app that takes the close question and never answers it must not keep the host window open for ever.
constexpr int InsistentCloseRequests = 3;
constexpr int InsistentCloseIntervalMs = 1000;

constexpr int MaxSide = 8192;

constexpr char QueryCloseReceivers[] = "queryCloseReceivers";

} // namespace

PlainContainer::PlainContainer(QWidget *parent, std::optional<KClientSvrProxy::DockArea> area, const QSize &defaultSize)
    : QWidget(parent)
    , m_area(area)
    , m_pages(new QStackedLayout(this))
    , m_status(new StatusPage(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(KLiteStyle::dpiScaledSize(defaultSize));
    m_pages->addWidget(m_status);
    connect(m_status, &StatusPage::retryRequested, this, [this] {
        m_status->showLoading();
        publish(AppEvent::ReloadPlugin);
    });
}

bool PlainContainer::init(IKAppRuntimeEnv *env, KAppContext *)
{
    m_env = env;
    const AppFrameWork::AppStartInfo &info = env->baseInfo();
    setProperty("appId", info.appId);
    setTitle(info.appName.isEmpty() ? info.appId : info.appName);
    if (KAppMgr *manager = KAppMgr::getInstance())
        setIcon(manager->getIcon(info.appId, true));

    const QString size = info.params.value("size").toString();
    const QSize wanted(size.section(',', 0, 0).toInt(), size.section(',', 1, 1).toInt());
    if (!wanted.isEmpty())
        resize(KLiteStyle::dpiScaledSize(wanted.boundedTo({MaxSide, MaxSide})));

    connect(env, &IKAppRuntimeEnv::clientViewCreated, this, &PlainContainer::setView);
    connect(env, &IKAppRuntimeEnv::pluginLoadFailed, m_status, &StatusPage::showFailure);
    connect(env, &IKAppRuntimeEnv::pluginLoadSucceeded, m_status, &StatusPage::showFailure); // seen without a view only
    connect(env, &IKAppRuntimeEnv::onAppNotifyFocusQuitApp, this, &PlainContainer::closeNow);
    return env->adapter()->registEventsHandler(AppEvent::DoClose, this, "onDoClose");
}

bool PlainContainer::setTitle(const QString &title)
{
    setWindowTitle(title);
    return true;
}

bool PlainContainer::setIcon(const QIcon &icon)
{
    setWindowIcon(icon);
    return true;
}

bool PlainContainer::showContainer(int windowState)
{
    KCoreApplication *application = KCoreApplication::instance();
    if (m_area && application && application->clientSvrProxy()->dockPage(this, *m_area))
        return true;

    if (!isWindow())
        setWindowFlag(Qt::Window);
    if (windowState == ShowMaximized)
        showMaximized();
    else
        showNormal();
    raise();
    activateWindow();
    return true;
}

void PlainContainer::answerQueryClose(bool canClose)
{
    // Each receiver answers for itself: the framework's own one may agree at once while the app's still holds the
    // close, and that hold must win. A refusal is no answer yet: the app may agree later, when its work is safe.
    if (!canClose)
        m_mayClose = false;
    else if (--m_awaitedAnswers <= 0)
        closeNow();
}

void PlainContainer::closeNow()
{
    m_awaitedAnswers = 0;
    m_mayClose = true;
    close();
}

void PlainContainer::setView(QWidget *view)
{
    if (m_view && m_view != view)
        m_view->deleteLater();
    m_view = view;
    m_pages->setCurrentIndex(m_pages->addWidget(view));
}

void PlainContainer::publish(const QString &event, const QVariantMap &args)
{
    if (m_env)
        m_env->transferEvent(event, args);
}

void PlainContainer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    publish(AppEvent::ContainerActived);
    if (m_env)
        m_env->notifyAppShow({{"scene", m_env->baseInfo().src}});
}

void PlainContainer::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    publish(AppEvent::ContainerDeActived);
}

void PlainContainer::closeEvent(QCloseEvent *event)
{
    if (m_mayClose || !m_env || userInsists())
        return;

    // One question at a time: the dialog may be the app's answer to the last one.
    for (QDialog *dialog : findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (dialog->isVisible()) {
            dialog->raise();
            event->ignore();
            return;
        }
    }
    // The answers may also come through answerQueryClose(), even before the call returns.
    const QPointer<PlainContainer> alive(this);
    m_awaitedAnswers = m_env->queryProperty(QueryCloseReceivers).toInt();
    const bool allowed = m_env->queryClose({});
    event->setAccepted(allowed || !alive || m_mayClose);
}

void PlainContainer::keyPressEvent(QKeyEvent *event)
{
    // A window of its own closes on the Escape that its view leaves alone, as the app's window does: the app is asked
    // first. A key held down asks once, for three requests within a second would close a refusing app. A page of the
    // host window leaves it to the host window.
    if (m_area || !event->matches(QKeySequence::Cancel))
        QWidget::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        close();
}

void PlainContainer::onDoClose(const QVariantMap &)
{
    closeNow();
}

bool PlainContainer::userInsists()
{
    if (!m_sinceCloseRequest.isValid() || m_sinceCloseRequest.hasExpired(InsistentCloseIntervalMs)) {
        m_sinceCloseRequest.start();
        m_closeRequests = 0;
    }
    return ++m_closeRequests >= InsistentCloseRequests;
}
