// Part of KAppMainWnd: what it does as its app loads, or fails to.

#include "window/frame/kappmainwnd.h"

#include "infrastructure/launch/launchphases.h"
#include "tuzlite/appframework/appstartinfo.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/appframework/ikappmetadata.h"
#include "tuzlite/appframework/ikbrowserdelegate.h"
#include "window/frame/kappsclientpanel.h"
#include "window/frame/sizestring.h"
#include "window/pages/kloadingfailedclientwidget.h"

#include <QIcon>
#include <QJsonDocument>
#include <QJsonObject>

using namespace AppFrameWork;

// Replaces the loading page with the app's view. The view is put in place even if the environment
// has gone; the launch reports and the drag area need the environment and are then left out.
void KAppMainWnd::onPluginClientReady(QWidget *view)
{
    clientPanel()->setCurrentView(view);
    nudgeScrollArea();
    if (!m_env)
        return;

    QVariantMap &params = m_env->startParams();
    const KAppObj *app = m_env->adapter()->getApp();
    markLaunchStep(params, app, NativeWindowCreatedStep);
    for (const LaunchKind kind : {IndependentNativeLaunch, ComponentLaunch})
        reportLaunchPhases(params, m_env->baseInfo().src, app, kind);
    reportStart("client_ready");

    // Without a title bar, the top tenth of a web page drags the window.
    if (IKBrowserDelegate *delegate = m_env->browserDelegate(); delegate && !appTitlebar())
        delegate->setDragArea(QRect(0, 0, width(), height() / 10));
}

// Applies the app's metadata to the window. After a reload it runs again: buildTitlebar() then
// returns at once, while the title, icon and resize settings are applied afresh.
void KAppMainWnd::onPluginInitFinished()
{
    const IKAppMetaData *meta = metaData();
    if (!meta)
        return;

    const QVariantMap config = meta->value("titlebar").toMap();
    // Metadata that says nothing about the button keeps it.
    m_showCloseButton = config.value("close_button", true).toBool();

    QString title = config.value("appName").toString();
    // The name from the start info stands in when the metadata has none.
    if (title.isEmpty())
        title = m_env->baseInfo().appName;
    setTitle(title);
    setWindowTitle(title);
    onUpdateWindowIcon({{"windowIcon", m_env->queryProperty("windowIcon")}});

    // The floating button exists only without a title bar. With "close_button_delay_hide" set its
    // visibility is left alone here, and onUpdateCloseBtn() can hide it later if "close_button"
    // was false.
    if (appTitlebar())
        buildTitlebar(*meta);
    else if (!config.value("close_button_delay_hide").toBool())
        setCloseButtonVisible(m_showCloseButton);

    if (!meta->ignoreScrollBar())
        wrapClientInScrollArea();
    applyResizeSettings(*meta);
    publish(AppEvent::AppMainWindowReady);
    reportStart("plugin_finished");
}

void KAppMainWnd::applyResizeSettings(const IKAppMetaData &metaData)
{
    // An app that does not ask for resizing keeps the limits it already has.
    if (!metaData.resize())
        return;
    applyMinimumSize(metaData.stringValue("minsize"));
    removeSizeLimit();
    setResizable(true);
}

void KAppMainWnd::applyMinimumSize(const QString &sizeText)
{
    if (sizeText.isEmpty()) {
        setMinimumSize(0, 0);
        return;
    }
    const QSize size = sizeWithShadow(parseSizeString(sizeText, defaultWindowSize()));
    const QSize available = availableScreenSize();
    // If the size exceeds the screen in either direction, the whole available size becomes the
    // minimum. With 1366 by 728 available, 1600 by 600 is cut to 1366 by 600, which differs from
    // the request, so the minimum is 1366 by 728.
    setMinimumSize(size.boundedTo(available) == size ? size : available);
}

void KAppMainWnd::onPluginLoadFailed()
{
    auto *page = new KLoadingFailedClientWidget(nullptr, m_env ? m_env->baseInfo().appName : QString());
    connect(page, &KLoadingFailedClientWidget::CloseBtnClicked, this, &KAppMainWnd::onLoadFailedViewClick);
    clientPanel()->setCurrentView(page);
    reportStart("client_failed");
}

// Serves the failure page's button and the environment's quit signal. It calls close() rather than
// forceClose(), so closeEvent() still asks the app while there is one.
void KAppMainWnd::onLoadFailedViewClick()
{
    close();
}

void KAppMainWnd::onUpdateCloseBtn()
{
    if (!m_showCloseButton)
        setCloseButtonVisible(false);
}

void KAppMainWnd::onUpdateWindowIcon(const QVariantMap &args)
{
    const auto icon = args.value("windowIcon").value<QIcon>();
    // A missing or null icon leaves the present one in place.
    if (!icon.isNull())
        setWindowIcon(icon);
}

// The entry "args" is JSON text: {"src":"abc"} makes "abc" the scene of the next activation. Text
// that does not parse changes nothing, but valid JSON without "src" empties the stored source.
void KAppMainWnd::onUpdateLaunchSrc(const QVariantMap &args)
{
    const QJsonDocument document = QJsonDocument::fromJson(args.value("args").toString().toUtf8());
    if (!document.isNull())
        m_launchSource = document.object().value("src").toString();
}
