#pragma once

#include "quorvane_global.h"
#include "tuzlite/script/kcefviewwidget.h"

#include <QVariantMap>

class KAppRuntimeEnv;
namespace AppFrameWork {
struct AppInfo;
}

/// The client view of a "newweb" app: its page, behind the app's loading and error pages, with start telemetry.
class QUORVANE_AUTOTEST_EXPORT KxJsApiWebClientWidget : public KCefViewWidget
{
    Q_OBJECT

public:
    /// \a params may hold "appicon" and "pluginversion".
    KxJsApiWebClientWidget(QWidget *parent, const AppFrameWork::AppInfo &info, const QVariantMap &params,
                           const QString &pluginName);
    ~KxJsApiWebClientWidget() override;

    void setAllowAllOrigin(bool allow);
    /// Kept weakly.
    void setRuntimeEnv(KAppRuntimeEnv *env);
    /// The browser starts on the next turn of the event loop.
    void load(const QString &url);

signals:
    void BrowserCreated(int browserId);
    /// Despite the name it comes after every load: \a ok is true for a page that has loaded.
    void LoadError(bool ok);
    void BrowserException(int code);
    void updateCloseBtn();
    void currentPageChanged(int pageType);

protected:
    QWidget *createWaitingPage() override;
    QWidget *createErrorPage() override;

private slots:
    void onLoadFinished(bool ok);
    void onBrowserCreated(int browserId);
    void onSetNativePageState(KCefViewWidget::KCefViewNativePageState state);
    void onCefViewException(int code);

private:
    struct Private;
    const std::unique_ptr<Private> d;
};
