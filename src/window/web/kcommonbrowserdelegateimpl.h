#pragma once

#include "window/web/kbrowserdelegatebase.h"

#include <QPointer>
#include <QVariantMap>

class KxJsApiWebClientWidget;

/// The delegate of ordinary web apps: builds the web client and the page's script object, and publishes what the
/// client reports on the app's event bus.
class QUORVANE_AUTOTEST_EXPORT KCommonBrowserDelegateImpl : public KBrowserDelegateBase
{
    Q_OBJECT

public:
    explicit KCommonBrowserDelegateImpl(KAppRuntimeEnv *env);
    ~KCommonBrowserDelegateImpl() override;

    void createJsApi(KxWebViewContainer *container, KxCommonJsApi **api) override;
    void createBrowser(QWidget *containerWidget, QWidget **browser, int kind) override;
    /// Only the size of \a area counts, and only for a "newweb" app.
    void setDragArea(const QRect &area) override;

private slots:
    void onWebBrowserCreated(KxWebViewContainer *container);
    void onWebLoadedFinished(const QString &url, int httpCode, KxWebViewContainer *container);
    void onJxBrowserCreated(int browserId);
    void onJxBrowserException(int reason);
    void onJxBrowserRenderTermiate();

private:
    QVariantMap clientParameters(const QWidget *containerWidget) const;
    QWidget *createWebClient(QWidget *containerWidget, const QVariantMap &params, const QString &url);
    QWidget *createJsApiWebClient(QWidget *containerWidget, const QVariantMap &params, const QString &url);
    void publish(const QString &event, const QVariantMap &args = {});

    QPointer<KVeyJsApi> m_api;
    QPointer<KxJsApiWebClientWidget> m_jsApiClient;
};
