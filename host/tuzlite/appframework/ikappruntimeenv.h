#pragma once

#include "tuzlite/appframework/appstartinfo.h"
#include "tuzlite/tuzlite_global.h"

#include <QObject>

class KxCommonJsApi;
class KxWebViewContainer;

namespace AppFrameWork {

class IKAppAdapter;
class IKAppContainer;
class IKAuthManager;
class IKBrowserDelegate;

/// A running app, as the host and the app's container see it. It deletes itself after its container has gone, so hold
/// it in a QPointer.
class TUZLITE_EXPORT IKAppRuntimeEnv : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IKAppRuntimeEnv() override;

    /// Publishes an event: to the page when it listens for the map's "event", otherwise on the app's bus as \a name.
    virtual void transferEvent(const QString &name, const QVariantMap &map) = 0;
    virtual IKAppContainer *createAppContainer(QWidget *parent) = 0;
    /// Null for an app without a web page.
    virtual IKBrowserDelegate *browserDelegate() = 0;
    /// Null unless this is an open app whose page exists.
    virtual IKAuthManager *authManager() = 0;
    /// True when the app may close now. Otherwise the app has taken the question, and closes itself if it wants to.
    virtual bool queryClose(const QVariantMap &map) = 0;
    virtual void notifyAppShow(const QVariantMap &map) = 0;
    /// A new title-bar widget, or null for an unknown name.
    virtual QWidget *requestWidget(const QString &name, QWidget *parent) = 0;
    /// Invalid for an unknown name, and for one that cannot be answered yet or any more.
    virtual QVariant queryProperty(const QString &name) = 0;
    virtual bool init() = 0;
    virtual const AppStartInfo &baseInfo() = 0;
    virtual bool installAppTheme(const QString &path) = 0;

    /// The parameters of baseInfo(), for a container that takes some of them or leaves launch marks there.
    virtual QVariantMap &startParams() = 0;
    /// The same app as its own code sees it; never null.
    virtual IKAppAdapter *adapter() = 0;
    /// The app's root script object for a browser that the container has made itself, and that owns the result.
    virtual KxCommonJsApi *createScriptRoot(KxWebViewContainer *browser) = 0;

signals:
    void clientViewCreated(QWidget *view);
    void pluginLoadSucceeded();
    void pluginLoadFailed();
    /// A notification asks for the app to be closed.
    void onAppNotifyFocusQuitApp();
    void downloadDependencyPlugin();
    void loadDependencyPlugin();
};

} // namespace AppFrameWork
