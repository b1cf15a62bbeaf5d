// Part of KVeyJsApi: who listens for which page event, and how an event reaches them.

#include "jsapi/kveyjsapi_p.h"

#include "infrastructure/util/logline.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/script/ikjsextentionapievent.h"
#include "tuzlite/script/kjsapiutil.h"

#include <algorithm>

namespace {

KJSVariantList nativeArguments(const QString &data)
{
    return {KJSVariant(KJSApiUtil::convertQVariantMapToJsonString({{"callstatus", "ok"}, {"result", data}}))};
}

} // namespace

void KVeyJsApi::initJsObj(IKJSExtentionApiEvent *sink)
{
    d->sink = sink;
}

void KVeyJsApi::addEventListener(const QString &eventName, const QString &callbackName, bool isResultBase64)
{
    d->pageListeners.insert(eventName, {callbackName, isResultBase64});
}

void KVeyJsApi::addEventListener(const QString &eventName, const JSContextEnv &context, KJSVariant &callback,
                                 KJSVariant &extra)
{
    if (!d->sink)
        return;
    if (eventName == PageEvent::QueryClose)
        logInfo("KVeyJsApi::addEventListener", QString("eventname:%1,id:%2").arg(eventName).arg(context.browserId));
    // Every registration is an entry of its own, as for page listeners: registering twice is delivered twice.
    d->nativeListeners.insert(eventName, context);
    d->sink->addEventListener(eventName, context, callback, extra);
}

void KVeyJsApi::removeEventListener(const QString &eventName, const JSContextEnv &context, KJSVariant &callback,
                                    KJSVariant &extra)
{
    d->nativeListeners.remove(eventName);
    if (d->sink)
        d->sink->removeEventListener(eventName, context, callback, extra);
}

void KVeyJsApi::removeEventListener(const QString &eventName)
{
    removeEvents(eventName);
}

int KVeyJsApi::removeEvents(const QString &eventName)
{
    return d->pageListeners.remove(eventName);
}

void KVeyJsApi::clearEventListeners()
{
    d->pageListeners.clear();
    d->nativeListeners.clear();
}

bool KVeyJsApi::isEventListenerAdded(const QString &eventName) const
{
    // An entry without a callback is never called. If it counted, it would refuse every close and swallow the events
    // of its name without the page hearing of them.
    if (!d->sink) {
        const auto listeners = d->pageListeners.equal_range(eventName);
        return std::any_of(listeners.first, listeners.second, [](const KVeyJsApiPrivate::PageListener &listener) {
            return !listener.callbackName.isEmpty();
        });
    }
    // An entry outlives its document. If that counted, a reloaded page could refuse every close without being asked.
    const QList<JSContextEnv> contexts = d->nativeListeners.values(eventName);
    return std::any_of(contexts.begin(), contexts.end(),
                       [&](const JSContextEnv &context) { return d->sink->hasListener(eventName, context); });
}

// The loops below run over copies and watch the root, because a listener may change the registry or end the app.

void KVeyJsApi::callPageListeners(const QString &eventName, const QString &data)
{
    const QPointer self(this);
    const auto listeners = d->pageListeners.values(eventName);
    for (const KVeyJsApiPrivate::PageListener &listener : listeners) {
        if (self && !listener.callbackName.isEmpty())
            callbackToJS(listener.callbackName, data, listener.isResultBase64);
    }
}

void KVeyJsApi::broadcastEvent(const QString &eventName, const QString &data)
{
    const QPointer self(this);
    const QList<JSContextEnv> contexts = d->nativeListeners.values(eventName);
    callPageListeners(eventName, data);
    for (const JSContextEnv &context : contexts) {
        if (self && d->sink)
            d->sink->dispatchEvent(eventName, context, nativeArguments(data));
    }
}

void KVeyJsApi::dispatchEvent(const QString &eventName, const QString &data, int browserId)
{
    if (!d->sink) {
        callPageListeners(eventName, data);
        return;
    }
    const QPointer self(this);
    const QList<JSContextEnv> contexts = d->nativeListeners.values(eventName);
    for (const JSContextEnv &context : contexts) {
        if (!self || context.browserId != browserId)
            continue;
        logInfo("KVeyJsApi::dispatchEvent", QString("browsid::%1").arg(browserId));
        d->sink->postEvent(eventName, context, nativeArguments(data));
    }
}
