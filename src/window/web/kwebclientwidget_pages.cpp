// Part of KWebClientWidget: its three pages, and how the results of a load choose among them.

#include "window/web/kwebclientwidget.h"

#include "infrastructure/launch/launchresult.h"
#include "infrastructure/launch/launchtimetracker.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "tuzlite/appframework/ikappcontainer.h"
#include "tuzlite/appframework/ikbrowserdelegate.h"
#include "tuzlite/telemetry/kxloggerlite.h"
#include "tuzlite/ui/dp.h"
#include "tuzlite/web/kwebaddress.h"
#include "tuzlite/web/kwebpage.h"
#include "vorn/config/settings.h"
#include "window/pages/kwebloadingpage.h"
#include "window/pages/kwebnetworkerrpage.h"
#include "window/web/kwebclientprivatepane.h"
#include "window/web/webclientparams.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace appframework;

namespace {

void trace(const QString &text)
{
    KxLoggerLite::writeInfo("KWebClientWidget", text);
}

QString hexAddress(const void *pointer)
{
    return QString::number(reinterpret_cast<quintptr>(pointer), 16);
}

bool isPrestartEnabled()
{
    static const bool enabled = vorn::KPluginsSettings("quorframe").value("prestart", false).toBool();
    return enabled;
}

AppFrameWork::IKAppContainer *findParentAppContainer(QObject *object)
{
    for (QObject *parent = object->parent(); parent; parent = parent->parent()) {
        if (auto *container = dynamic_cast<AppFrameWork::IKAppContainer *>(parent))
            return container;
    }
    return nullptr;
}

} // namespace

void KWebClientWidget::initPages()
{
    for (const int type : {PG_LoadingPane, PG_ErrorPane})
        addPage(type, createPage(type));
}

QWidget *KWebClientWidget::createPage(int type)
{
    if (type == PG_LoadingPane)
        return new KWebLoadingPage(this, webClientIcon(m_appIcon), m_appName);
    if (type != PG_ErrorPane)
        return nullptr;
    auto *page = new KWebNetworkErrPage(this);
    connect(page, &KWebNetworkErrPage::retry, this, &KWebClientWidget::onReload);
    return page;
}

void KWebClientWidget::addPage(int type, QWidget *page)
{
    if (!m_stack) {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->setSpacing(0);
        layout->addSpacing(dp(-1));
        m_stack = new QStackedWidget(this);
        layout->addWidget(m_stack);
    }
    m_stack->addWidget(page);
    m_pageTypes.append(type);
}

int KWebClientWidget::currentPageType() const
{
    return m_stack ? m_pageTypes.value(m_stack->currentIndex(), PG_None) : PG_None;
}

void KWebClientWidget::gotoPage(int type)
{
    trace(QString("start gotoPage : type = %1...").arg(type));
    if (currentPageType() == type)
        return;

    trace("d->stackedWidget " + hexAddress(m_stack));
    if (m_stack)
        trace(QString("loop page indexs: count = %1.").arg(m_stack->count()));
    for (int index = 0; index < m_pageTypes.size(); ++index) {
        trace(QString("page : index = %1, type = %2.").arg(index).arg(m_pageTypes[index]));
        if (m_pageTypes[index] != type)
            continue;
        trace(QString("setCurrentIndex : index = %1, type = %2.").arg(index).arg(type));
        m_stack->setCurrentIndex(index);
        if (type == PG_WebPane && isVisible())
            m_pane->setFocus();
        emit currentPageChanged(type);
    }
    trace("end gotoPage.");
}

void KWebClientWidget::onLoadFinished(bool ok)
{
    if (ok)
        setAutoCookie();
    else if (currentPageType() == PG_LoadingPane)
        showStartFailure("onLoadFinished", "UNKNOWN");
}

void KWebClientWidget::showStartFailure(const QString &function, const QString &reason)
{
    gotoPage(PG_ErrorPane);
    reportWebStartFailure(webContainer() ? webContainer()->getAppID() : QString(), QCoreApplication::applicationName(),
                          function, reason);
}

void KWebClientWidget::onLoadFinishedWithDetail(bool isMainFrame, qlonglong frameId, const QString &url, int httpCode)
{
    const bool isBlank = m_pane && url == KWebAddress::Blank;
    trace(QString("onLoadFinishedWithDetail, frameID %1, url %2, isMainFrame %3, httpCode %4")
              .arg(QString::number(frameId), KWebAddress::forLog(url), QString::number(isMainFrame),
                   QString::number(httpCode)));
    trace("d->webPane " + hexAddress(m_pane));
    trace(QString("d->webPane->defaultUrl %1").arg(m_pane ? KWebAddress::Blank : ""));
    trace(QString("d->webPane && d->webPane->defaultUrl = %1").arg(isBlank ? "true" : "false"));

    if (m_pane && !isBlank) {
        const QPointer self(this);
        trace("gotoPage...");
        gotoPage(PG_WebPane);
        emit WebLoadedFinished(url, httpCode, webContainer());
        if (!self)
            return;
        reportStartPerformance();
    }

    AppFrameWork::IKAppContainer *container = findParentAppContainer(this);
    if (!container)
        return;
    if (QWidget *widget = container->getWidget())
        widget->repaint();
    auto *env = qobject_cast<KAppRuntimeEnv *>(container->runtimeEnv());
    if (env && httpCode == KWebPage::HttpOk)
        env->reportAppRunInfo("KWebClientWidget::onLoadFinishedWithDetail", launchResultText(LaunchResult::LaunchEnd));
}

void KWebClientWidget::reportStartPerformance()
{
    if (m_appName.isEmpty())
        return;
    if (m_startTime.isNull())
        m_startTime = m_containerCreatedTime;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    reportPluginPerf(
        m_appId, "plugin_start", QString::number(m_startTime.msecsTo(now)),
        {m_appName, "BrowserCreated2LoadFinishedWithDetail", QString::number(m_containerCreatedTime.msecsTo(now)),
         QString::number(m_startTime.msecsTo(m_browserCreatedTime)), QString::number(isPrestartEnabled())});
}
