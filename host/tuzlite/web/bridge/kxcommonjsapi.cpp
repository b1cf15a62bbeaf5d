/*
 * Turns a page's call into an HTTP request and its outcome into the call's reply. A script method
 * builds the request from the call's arguments, sends it through the shared network manager and
 * hands the transfer over, after which the reply is published from the finished signal. The
 * remaining helpers find or create the widgets that belong to the page.
 */
#include "tuzlite/web/bridge/kxcommonjsapi.h"

#include "fetchora/kdownloadmgr.h"
#include "tuzlite/web/bridge/kxwebviewjsapirunner.h"
#include "tuzlite/web/dialog/kxcommonwebdialog.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

namespace {

constexpr int FirstRedirectStatus = 300;

// The name needs at least one character. The value may hold a tab, which the ranges leave out, but
// no carriage return or line feed, which could start another header. The closing \z is strict
// where $ would also accept a final line feed.
bool isSoundHeader(const QString &name, const QString &value)
{
    static const QRegularExpression token("\\A[-!#$%&'*+.^_`|~0-9A-Za-z]+\\z");
    static const QRegularExpression control("[\\x00-\\x08\\x0a-\\x1f]");
    return name.contains(token) && !value.contains(control);
}

} // namespace

KxCommonJsApi::KxCommonJsApi(KxWebViewJsApiRunner *runner)
    : KxWebViewAsynJSObject(runner)
{
}

KxCommonJsApi::~KxCommonJsApi() = default;

QWidget *KxCommonJsApi::widgetParent()
{
    return container() ? qobject_cast<QWidget *>(container()->parent()) : nullptr;
}

tuzlite::KxCommonWebDialog *KxCommonJsApi::createNewUrlWidget(QWidget *parent, int width, int height, bool modal,
                                                              bool draggable)
{
    auto *dialog = new tuzlite::KxCommonWebDialog(parent, width, height, true, draggable);
    dialog->setWindowModality(modal ? Qt::WindowModal : Qt::NonModal);
    return dialog;
}

QNetworkAccessManager *KxCommonJsApi::networkManager()
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return m_network;
}

QNetworkRequest KxCommonJsApi::getNetRequest(const QVariantMap &arguments)
{
    const QUrl url(arguments.value("url").toString());
    QNetworkRequest request(KDownloadMgr::isSecureUrl(url) ? url : QUrl());
    request.setTransferTimeout(KDownloadMgr::StalledTransferMs);

    const QVariantMap headers = arguments.value("headers").toMap();
    for (auto header = headers.begin(); header != headers.end(); ++header) {
        // A header that fails the test is left out silently, and the request keeps the others.
        if (isSoundHeader(header.key(), header->toString()))
            request.setRawHeader(header.key().toLatin1(), header->toString().toUtf8());
    }
    return request;
}

void KxCommonJsApi::httpAction(QNetworkReply *reply, KxWebViewJSContext &context)
{
    // Without this, doCallFunction() would publish an empty reply as soon as the script method
    // returned.
    context.setDefaultPublishResult(false);
    KDownloadMgr::abortWhenLarger(reply, KxWebViewJsApiRunner::LargestData);
    // The context is captured by copy, since the caller's own may be gone when the transfer ends.
    // With this object as the receiver, the connection ends with it and the lambda cannot run
    // afterwards.
    connect(reply, &QNetworkReply::finished, this, [this, reply, call = context]() mutable {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool tooLarge = KDownloadMgr::isOverLimit(reply);
        // Success is assumed first; setError() below overwrites it with false. Status and response
        // stay in the reply beside the error message.
        call.result()["result"] = true;
        call.result()["status"] = status;
        call.result()["response"] =
            reply->isOpen() && !tooLarge ? QString::fromUtf8(reply->readAll()).toStdString() : "";
        // The order picks the message: the size limit comes before the network error that an abort
        // also causes, and a redirect is reported only when the transfer itself had no error.
        if (tooLarge)
            call.setError(QString("the response is larger than %1 MiB").arg(KxWebViewJsApiRunner::LargestData >> 20));
        else if (reply->error() != QNetworkReply::NoError)
            call.setError(KDownloadMgr::failureOf(reply));
        else if (status >= FirstRedirectStatus)
            call.setError("the request was redirected");
        // Deferred, because the reply is still emitting the signal that runs this code.
        reply->deleteLater();
        publishResult(call);
    });
}
