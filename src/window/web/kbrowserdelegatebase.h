#pragma once

#include "quorvane_global.h"
#include "tuzlite/appframework/ikbrowserdelegate.h"

class KAppRuntimeEnv;
class KVeyJsApi;

/// What the framework's browser delegates share. The operations do nothing unless a delegate overrides them.
class QUORVANE_AUTOTEST_EXPORT KBrowserDelegateBase : public AppFrameWork::IKBrowserDelegate
{
    Q_OBJECT

public:
    void createJsApi(KxWebViewContainer *container, KxCommonJsApi **api) override;
    void setDragArea(const QRect &area) override;

signals:
    void jsApiCreated(KVeyJsApi *api);

protected:
    /// \a env owns the delegate.
    explicit KBrowserDelegateBase(KAppRuntimeEnv *env);

    KAppRuntimeEnv *runtimeEnv() const;

    /// Tells the web layer which local files are the app's. They are known once the package has loaded.
    void registerWebPackage() const;

    /// Re-emits the signal currentPageChanged(int) of \a widget as webBrowserPageChanged().
    void followPagesOf(QWidget *widget);
};
