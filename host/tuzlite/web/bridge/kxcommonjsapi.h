#pragma once

#include "tuzlite/web/bridge/kxwebviewasynjsobject.h"

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace tuzlite {
class KxCommonWebDialog;
}

/// The base of the suite's root script objects, with the helpers for methods that make HTTP requests.
class TUZLITE_EXPORT KxCommonJsApi : public KxWebViewAsynJSObject
{
    Q_OBJECT

public:
    explicit KxCommonJsApi(KxWebViewJsApiRunner *runner);
    ~KxCommonJsApi() override;

    /// The widget that windows opened by the page belong to; by default the one that holds the page.
    virtual QWidget *widgetParent();
    /// A window for a further page that this page asks for, or null when it may have none.
    virtual tuzlite::KxCommonWebDialog *createNewUrlWidget(QWidget *parent, int width, int height, bool modal,
                                                           bool draggable);

signals:
    /// The page of a web dialog reports that the user's membership has changed.
    void updatevipinfo(const QString &info);

protected:
    /// Made on first use.
    QNetworkAccessManager *networkManager();

    /// The request for the arguments "url" and "headers". Its address is empty unless "url" is https, or http on
    /// loopback.
    static QNetworkRequest getNetRequest(const QVariantMap &arguments);

    /// Takes \a reply over and answers the call when the transfer ends: "result", "status", "response" and, after a
    /// failure, "error_msg".
    void httpAction(QNetworkReply *reply, KxWebViewJSContext &context);

private:
    QNetworkAccessManager *m_network = nullptr;
};

namespace tuzlite {
using ::KxCommonJsApi;
}
