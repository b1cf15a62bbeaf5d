#include "jsapi/builtin/kveyjsapi_event.h"

#include "jsapi/kveyjsapi.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/util/jsonhelper.h"

#include <QJsonObject>

KVeyJsApiHandle KVeyJsApi_Event::create(KVeyJsApi *root)
{
    return {new KVeyJsApi_Event(root), {KVeyJsApiProfile::FirstVersion, "builtin.event"}};
}

void KVeyJsApi_Event::addEventListener(KxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    getApiRoot()->addEventListener(args["eventName"].toString(), args["callbackName"].toString(),
                                   context.isResultBase64(), context.documentId());
    context.result()["result"] = true;
}

void KVeyJsApi_Event::removeEventListener(KxWebViewJSContext &context)
{
    const QString eventName = parseContextArgs(context).value("eventName").toString();
    context.result()["removedCount"] = getApiRoot()->removeEvents(eventName);
    context.result()["result"] = true;
}

void KVeyJsApi_Event::broadcastEvent(KxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    getApiRoot()->broadcastEvent(args["eventName"].toString(), args["data"].toString());
    context.result()["result"] = true;
}

void KVeyJsApi_Event::trace(KxWebViewJSContext &context)
{
    context.result()["result"] = true;
}

void KVeyJsApi_Event::onLogMessageReceived(int type, const QString &message)
{
    const QJsonObject payload{{"type", type}, {"message", QString(message.toUtf8().toBase64())}};
    getApiRoot()->broadcastEvent(PageEvent::Log, JsonHelper::convertQJsonToString(payload));
}
