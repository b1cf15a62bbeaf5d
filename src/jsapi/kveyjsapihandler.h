#pragma once

#include "jsapi/kveyjsapiprofile.h"
#include "tuzlite/web/bridge/kxwebviewjsapihandler.h"

#include <QStringList>

class KAppEnvDataContainer;
class KVeyJsApi;
class KVeyJsApiHandler;

namespace AppFrameWork {
class IKAppAdapter;
}

/// A handler with its namespace and version, as a factory hands it to KVeyJsApi::addAppHandle().
using KVeyJsApiHandle = QPair<KVeyJsApiHandler *, KVeyJsApiProfile>;

/// The base of every script namespace, built in or supplied by an app. A script method is a public slot
/// `void name(KxWebViewJSContext &)` that reads parseContextArgs() and writes into the context's result().
class QUORVANE_EXPORT KVeyJsApiHandler : public KxWebViewJSApiHandler
{
    Q_OBJECT

public:
    /// \a root owns the handler.
    explicit KVeyJsApiHandler(KVeyJsApi *root);
    ~KVeyJsApiHandler() override;

protected:
    /// The page of an open app may call only the methods on the white list.
    void addWhiteList(const QString &method);
    bool filterMethod(const QString &method) const;

    /// In an open app, the methods on the auth list run only with the user's consent.
    void addAuthList(const QString &method);
    bool isNeedAuthConfirm(const QString &method) const;
    /// Whether \a method may run. May start a login, or show the consent dialog in a nested event loop.
    bool authConfirm(const QString &method);

    KVeyJsApi *getApiRoot() const { return m_root; }
    /// The app of the page; null when it has none, or no longer.
    AppFrameWork::IKAppAdapter *appAdapter() const;

    /// Reach the KAppEnvDataContainer that the app keeps in its window. Both give false when there is none.
    QVariant queryAppEnvdata(const QString &key) const;
    bool updateAppEnvData(const QString &key, const QVariant &value);

    void invokeJsCallback(const QString &callbackName, const QString &data, bool base64);
    void broadcastEvent(const QString &eventName, const QString &data);
    bool isLocalPage() const;

private:
    friend class KAppJsApi;

    KAppEnvDataContainer *findEnvData() const;

    KVeyJsApi *const m_root;
    QStringList m_whiteList;
    QStringList m_authList;
};
