#pragma once

#include "jsapi/kveyjsapihandler.h"
#include "tuzlite/web/bridge/kxcommonjsapi.h"

#include <functional>
#include <memory>

class IKJSExtentionApiEvent;
class KDocumentRegistrations;
class KJSVariant;
class KxWebViewContainer;
class QNetworkCookie;
struct JSContextEnv;
struct KVeyJsApiPrivate;

namespace AppFrameWork {
class IKAppRuntimeEnv;
class IKAuthManager;
} // namespace AppFrameWork

/// The root script object of an app's page. It holds the namespace handlers and what the page's documents register
/// (KDocumentRegistrations), and turns what happens to the app and the account into page events. When a document of
/// its container ends, all that the document registered goes with it.
///
/// A root with a container belongs to it. A headless root, which only carries the events of pages that use the
/// script engine, belongs to the app's runtime environment unless it is given another parent.
class QUORVANE_EXPORT KVeyJsApi : public KxCommonJsApi
{
    Q_OBJECT

public:
    using HeadlessCallback = std::function<void(QString callbackName, AppFrameWork::IKAppRuntimeEnv *env)>;

    /// While this dynamic property is true, the root raises no login and logout events.
    static constexpr char DisableLoginBroadcast[] = "disableVeyLoginStatusBroadcast";

    // kveyjsapi.cpp
    /// The root of the page in \a container: a KAppJsApi for an open app. Null without \a env.
    static KVeyJsApi *create(KxWebViewContainer *container, AppFrameWork::IKAppRuntimeEnv *env);
    /// The root that the app has, or else a new headless one. Null without \a env.
    static KVeyJsApi *create(AppFrameWork::IKAppRuntimeEnv *env);
    /// A new headless root that calls \a callback in place of a page's callbacks. Null without \a env.
    static KVeyJsApi *create(AppFrameWork::IKAppRuntimeEnv *env, HeadlessCallback callback);

    ~KVeyJsApi() override;

    /// Both are null once the app has ended.
    AppFrameWork::IKAppRuntimeEnv *getAppEnv() const;
    AppFrameWork::IKAppAdapter *getAppAdapter() const;

    /// Only the root of an open app has one.
    virtual AppFrameWork::IKAuthManager *getAuthManager();

    /// Whether the page has called "init".
    bool isInited() const;
    bool isLocalPage() const;

    /// Offers a handler for its namespace; "api_version" of the app's metadata chooses among several.
    void addAppHandle(const KVeyJsApiHandle &handler);

    bool handleMethod(const QString &method, KxWebViewJSContext &context, bool publish) override;
    QWidget *widgetParent() override;
    tuzlite::KxCommonWebDialog *createNewUrlWidget(QWidget *parent, int width, int height, bool modal,
                                                   bool draggable) override;

    // kveyjsapi_listeners.cpp
    /// Sets the script engine's event sink, which holds the callbacks of the native listeners. Not owned.
    void initJsObj(IKJSExtentionApiEvent *sink);
    /// Adds a native listener; ignored without a sink.
    void addEventListener(const QString &eventName, const JSContextEnv &context, KJSVariant &callback,
                          KJSVariant &extra);
    /// Forgets the native listeners of the event in every browser, and removes \a callback from the sink.
    void removeEventListener(const QString &eventName, const JSContextEnv &context, KJSVariant &callback,
                             KJSVariant &extra);
    /// Removes the page listeners of the event.
    void removeEventListener(const QString &eventName);
    void clearEventListeners();
    /// Asks the native listeners when there is a sink, otherwise the page listeners.
    bool isEventListenerAdded(const QString &eventName) const;

    /// Delivers to every listener of the event.
    void broadcastEvent(const QString &eventName, const QString &data);
    /// Delivers to the native listeners of one browser when there is a sink, otherwise to the page listeners.
    void dispatchEvent(const QString &eventName, const QString &data, int browserId);

public slots:
    // kveyjsapi.cpp
    void callbackToJS(const QString &callbackName, const QString &data, bool base64 = true) override;
    /// Runs \a script in the page. For native callers: a page cannot reach it.
    void invokeJs(const QString &script);

protected:
    // kveyjsapi.cpp
    explicit KVeyJsApi(AppFrameWork::IKAppRuntimeEnv *env, HeadlessCallback callback = {});
    KVeyJsApi(KxWebViewContainer *container, AppFrameWork::IKAppRuntimeEnv *env);

    /// Registers one handler for each namespace with the bridge.
    void registerAppApi();
    void setCookie(const QUrl &site, const QNetworkCookie &cookie, const std::function<void(bool)> &done = {});

    // kveyjsapi_listeners.cpp
    KDocumentRegistrations &registrations();
    /// Whether \a documentId, as a call's context names it, is the document that the page shows now. A call of native
    /// code, which names none, always is.
    bool isCurrentDocument(qint64 documentId) const;

protected slots:
    // kveyjsapi.cpp
    void init(KxWebViewJSContext &context);
    void info(KxWebViewJSContext &context);
    void httpPutFile(KxWebViewJSContext &context);

    // kveyjsapi_events.cpp
    void onDragFileAccept(const QStringList &files);
    void onSecondInstance(const QVariantMap &args);
    void onActionClicked(const QVariantMap &args);
    void onMenuClicked(const QVariantMap &args);
    void onAppNewRoute(const QVariantMap &args);
    void onAppActived(const QVariantMap &args);
    void onAppDeActived(const QVariantMap &args);
    void onDocumentActived(const QVariantMap &args);
    void onPanelActived(const QVariantMap &args);
    void onSkinChanged(const QVariantMap &args);
    void onApplePayFinished(const QVariantMap &args);
    void onUserStatusChange();
    void onUpgradeEnject();
    void onPrivilegeInfoChange();
    void onUserInfoChanged();
    void onMemberInfoChanged();

private:
    friend class KVeyJsApi_Event;

    // kveyjsapi_events.cpp
    void subscribe();

    // kveyjsapi_listeners.cpp
    /// Ignored for a document that has ended.
    void addEventListener(const QString &eventName, const QString &callbackName, bool isResultBase64,
                          qint64 documentId);
    int removeEvents(const QString &eventName);
    void callPageListeners(const QString &eventName, const QString &data);
    void endDocument(qint64 documentId);

    // kveyjsapi.cpp
    Q_INVOKABLE void asyncCallDone(const KxWebViewJSContext &context);

    const std::unique_ptr<KVeyJsApiPrivate> d;
};
