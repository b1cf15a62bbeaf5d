// Part of KVeyJsApi: what the page's documents register, who listens for which page event, and how an event reaches
// them.

#include "jsapi/kveyjsapi_p.h"

#include "infrastructure/util/logline.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/script/ikjsextentionapievent.h"
#include "tuzlite/script/kjsapiutil.h"

#include <algorithm>

namespace {

KJSVariantList nativeArguments(const QString &data)
{
    return {KJSVariant(KJSApiUtil::convertQVariantMapToJsonString({{"callstatus", "ok"}, {"result", data}}))};
}

} // namespace

KDocumentRegistrations &KVeyJsApi::registrations()
{
    return d->registrations;
}

bool KVeyJsApi::isCurrentDocument(qint64 documentId) const
{
    return !documentId || (d->container && d->container->documentId() == documentId);
}

void KVeyJsApi::endDocument(qint64 documentId)
{
    if (const int ended = d->registrations.endDocument(documentId)) {
        AppFrameWork::IKAppAdapter *app = getAppAdapter();
        logInfo("KVeyJsApi::endDocument",
                QString("A document has ended, and %1 of its registrations with it.").arg(ended),
                {{"appId", app ? app->getAppStartInfo().appId : QString()}});
    }
}

void KVeyJsApi::initJsObj(IKJSExtentionApiEvent *sink)
{
    d->sink = sink;
}

void KVeyJsApi::addEventListener(const QString &eventName, const QString &callbackName, bool isResultBase64,
                                 qint64 documentId)
{
    if (isCurrentDocument(documentId))
        d->registrations.addPageListener(eventName, {documentId, callbackName, isResultBase64});
}

void KVeyJsApi::addEventListener(const QString &eventName, const JSContextEnv &context, KJSVariant &callback,
                                 KJSVariant &extra)
{
    if (!d->sink)
        return;
    if (eventName == PageEvent::QueryClose)
        logInfo("KVeyJsApi::addEventListener", QString("eventname:%1,id:%2").arg(eventName).arg(context.browserId));
    // Every registration is an entry of its own, as for page listeners: registering twice is delivered twice.
    d->sink->addEventListener(eventName, context, callback, extra);
    d->registrations.addNativeListener(eventName, context, *d->sink);
}

void KVeyJsApi::removeEventListener(const QString &eventName, const JSContextEnv &context, KJSVariant &callback,
                                    KJSVariant &extra)
{
    d->registrations.removeNativeListeners(eventName);
    if (d->sink)
        d->sink->removeEventListener(eventName, context, callback, extra);
}

void KVeyJsApi::removeEventListener(const QString &eventName)
{
    removeEvents(eventName);
}

int KVeyJsApi::removeEvents(const QString &eventName)
{
    return d->registrations.removePageListeners(eventName);
}

void KVeyJsApi::clearEventListeners()
{
    d->registrations.clearListeners();
}

bool KVeyJsApi::isEventListenerAdded(const QString &eventName) const
{
    // An entry without a callback is never called. If it counted, it would refuse every close and swallow the events
    // of its name without the page hearing of them.
    if (!d->sink) {
        const auto listeners = d->registrations.pageListeners(eventName);
        return std::any_of(
            listeners.begin(), listeners.end(),
            [](const KDocumentRegistrations::PageListener &listener) { return !listener.callbackName.isEmpty(); });
    }
    return !d->registrations.nativeListeners(eventName, *d->sink).isEmpty();
}

// The loops below run over copies and watch the root, because a listener may change the registry or end the app.

void KVeyJsApi::callPageListeners(const QString &eventName, const QString &data)
{
    const QPointer self(this);
    const auto listeners = d->registrations.pageListeners(eventName);
    for (const KDocumentRegistrations::PageListener &listener : listeners) {
        if (self && !listener.callbackName.isEmpty())
            callbackToJS(listener.callbackName, data, listener.isResultBase64);
    }
}

void KVeyJsApi::broadcastEvent(const QString &eventName, const QString &data)
{
    const QPointer self(this);
    const QList<JSContextEnv> contexts =
        d->sink ? d->registrations.nativeListeners(eventName, *d->sink) : QList<JSContextEnv>();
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
    const QList<JSContextEnv> contexts = d->registrations.nativeListeners(eventName, *d->sink);
    for (const JSContextEnv &context : contexts) {
        if (!self || context.browserId != browserId)
            continue;
        logInfo("KVeyJsApi::dispatchEvent", QString("browsid::%1").arg(browserId));
        d->sink->postEvent(eventName, context, nativeArguments(data));
    }
}
