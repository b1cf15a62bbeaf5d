#include "window/web/kxjsapiwebclientwidget.h"

#include "infrastructure/launch/launchresult.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/util/logline.h"
#include "tuzlite/appframework/ikappmetadata.h"
#include "tuzlite/appframework/ikbrowserdelegate.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "window/pages/kwebloadingpage.h"
#include "window/pages/kwebnetworkerrpage.h"
#include "window/web/webclientparams.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace {

appframework::PageType pageTypeOf(KCefViewWidget::KCefViewNativePageState state)
{
    switch (state) {
    case KCefViewWidget::WaitingPageState:
        return appframework::PG_LoadingPane;
    case KCefViewWidget::WebPageState:
        return appframework::PG_WebPane;
    case KCefViewWidget::ErrorPageState:
        return appframework::PG_ErrorPane;
    }
    return appframework::PG_None;
}

} // namespace

struct KxJsApiWebClientWidget::Private
{
    void postStartEvent(const QString &action, QMap<QString, QString> fields = {}) const
    {
        fields.insert("action", action);
        KFrameworkEnv::instance().rookly(info.appId, info.src, pluginVersion, "vas_vortal_start", fields);
    }

    void postTimedStartEvent(const QString &action) const
    {
        postStartEvent(action, {{"elapsed", QString::number(sinceLoad.elapsed())}});
    }

    AppFrameWork::AppInfo info;
    QString appIcon;
    QString pluginName;
    QString pluginVersion;
    bool allowAllOrigin = false;
    QElapsedTimer sinceLoad;
    QPointer<KAppRuntimeEnv> env;
};

KxJsApiWebClientWidget::KxJsApiWebClientWidget(QWidget *parent, const AppFrameWork::AppInfo &info,
                                               const QVariantMap &params, const QString &pluginName)
    : KCefViewWidget(parent)
    , d(std::make_unique<Private>())
{
    d->info = info;
    d->appIcon = params.value(WebClientParam::AppIcon).toString();
    d->pluginName = pluginName;
    d->pluginVersion = params.value(WebClientParam::PluginVersion).toString();

    using Self = KxJsApiWebClientWidget;
    connect(this, &Self::sigBrowserCreated, this, &Self::onBrowserCreated);
    connect(this, &Self::sigLoadFinished, this, &Self::LoadError);
    connect(this, &Self::sigLoadFinished, this, &Self::onLoadFinished);
    connect(this, &Self::sigSetNativePageState, this, &Self::onSetNativePageState);
    connect(this, &Self::sigBrowserException, this, &Self::onCefViewException);
}

KxJsApiWebClientWidget::~KxJsApiWebClientWidget() = default;

void KxJsApiWebClientWidget::setAllowAllOrigin(bool allow)
{
    d->allowAllOrigin = allow;
}

void KxJsApiWebClientWidget::setRuntimeEnv(KAppRuntimeEnv *env)
{
    d->env = env;
}

void KxJsApiWebClientWidget::load(const QString &url)
{
    d->sinceLoad.start();
    setGroupName(d->pluginName);

    KWebviewParams params;
    params.url = url;
    params.id = d->info.appId;
    params.pluginName = d->pluginName;
    params.allowAllOrigin = d->allowAllOrigin;
    params.useNativePages = true;
    if (d->env)
        params.loadTimeoutInterval = d->env->queryProperty(WebClientParam::LoadTimeout).toInt();
    if (const AppFrameWork::IKAppMetaData *metaData = d->env ? d->env->metaData() : nullptr)
        params.usePageReady = metaData->value("usePageReady").toBool();

    const QColor background = KDrawHelper::getColorFromTheme("KAppMainWindow", "background", Qt::white);
    setWindowBackgroundColor(background.red(), background.green(), background.blue());

    QTimer::singleShot(0, this, [this, params] { init(params); });
    d->postStartEvent("createbrowser");
}

QWidget *KxJsApiWebClientWidget::createWaitingPage()
{
    return new KWebLoadingPage(this, webClientIcon(d->appIcon), d->info.appName);
}

QWidget *KxJsApiWebClientWidget::createErrorPage()
{
    auto *page = new KWebNetworkErrPage(this);
    page->setAppInfo(d->info, d->pluginName);
    return page;
}

void KxJsApiWebClientWidget::onBrowserCreated(int browserId)
{
    d->postTimedStartEvent("browser_created");
    emit BrowserCreated(browserId);
}

void KxJsApiWebClientWidget::onLoadFinished(bool ok)
{
    if (browserId() < 0)
        return;
    if (ok)
        emit updateCloseBtn();
    d->postTimedStartEvent(ok ? "webloadfinished" : "webloadfailed");
    if (d->env) {
        d->env->reportAppRunInfo("KxJsApiWebClientWidget::onLoadFinished",
                                 launchResultText(ok ? LaunchResult::LaunchEnd : LaunchResult::LaunchEndFailed));
    }
    if (!ok)
        reportWebStartFailure(d->info.appId, d->info.src, "onLoadFinished", "UNKNOWN");
}

void KxJsApiWebClientWidget::onSetNativePageState(KCefViewNativePageState state)
{
    const int pageType = pageTypeOf(state);
    logInfo("KxJsApiWebClientWidget::onSetNativePageState", QString("webview pagestate: %1").arg(pageType));
    emit currentPageChanged(pageType);
}

void KxJsApiWebClientWidget::onCefViewException(int code)
{
    reportWebStartFailure(d->info.appId, d->info.src, "onCefViewException", QString::number(code));
    emit BrowserException(code);
}
