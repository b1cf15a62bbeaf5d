/*
 * Keeps a list of script listeners, each a name, a page context and a function, and calls the
 * matching ones in the order they were added. Adding and removing both turn the callback into its
 * function object and compare by pointer. Dispatching and posting share one loop and differ only
 * in the timing they pass on.
 */
#include "tuzlite/script/core/kjseventsink.h"

#include <algorithm>
#include <set>

namespace {

HRESULT refuseCallback(KJSVariant &error)
{
    error = KJSVariant::constructFromString(u"callback is not a function");
    return E_INVALIDARG;
}

} // namespace

template <typename Predicate>
void KJSEventSink::removeIf(Predicate predicate)
{
    // remove_if keeps the order of the listeners that stay, so a removal does not change the order
    // of calls.
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(), predicate), m_listeners.end());
}

HRESULT KJSEventSink::addEventListener(const QString &name, const JSContextEnv &context, const KJSVariant &callback,
                                       KJSVariant &error)
{
    const auto function = callback.query<IJSFunction>();
    if (!function)
        return refuseCallback(error);
    // The same function under another name or context counts as a separate listener.
    const auto isSame = [&](const Listener &listener) {
        return listener.name == name && listener.context == context && listener.function.get() == function.get();
    };
    if (std::none_of(m_listeners.begin(), m_listeners.end(), isSame))
        m_listeners.push_back({name, context, function});
    return S_OK;
}

HRESULT KJSEventSink::removeEventListener(const QString &name, const JSContextEnv &context, const KJSVariant &callback,
                                          KJSVariant &error)
{
    const auto function = callback.query<IJSFunction>();
    // Without this test, a number or text passed as the callback would leave the function null and
    // so remove every listener of the name.
    if (!function && !callback.isEmptyOrNull())
        return refuseCallback(error);
    removeIf([&](const Listener &listener) {
        return listener.name == name && listener.context == context
               && (!function || listener.function.get() == function.get());
    });
    return S_OK;
}

HRESULT KJSEventSink::dispatchEvent(const QString &name, const JSContextEnv &target, const KJSVariantList &arguments)
{
    return notify(name, target, arguments, IJSFunction::Timing::Soonest);
}

HRESULT KJSEventSink::postEvent(const QString &name, const JSContextEnv &target, const KJSVariantList &arguments)
{
    return notify(name, target, arguments, IJSFunction::Timing::Queued);
}

bool KJSEventSink::hasListener(const QString &name, const JSContextEnv &context) const
{
    return std::any_of(m_listeners.begin(), m_listeners.end(),
                       [&](const Listener &listener) { return listener.name == name && listener.context == context; });
}

HRESULT KJSEventSink::getAllEventInfo(KJSVariant &result)
{
    // The set sorts the names and drops repeats: listeners for b, a and b give the array a, b.
    std::set<QString> names;
    for (const Listener &listener : m_listeners)
        names.insert(listener.name);
    result = KJSVariant::fromArray(KJSVariantList(names.begin(), names.end()));
    return S_OK;
}

void KJSEventSink::removeListenersOf(const JSContextEnv &context)
{
    removeIf([&](const Listener &listener) { return listener.context == context; });
}

HRESULT KJSEventSink::notify(const QString &name, const JSContextEnv &target, const KJSVariantList &arguments,
                             IJSFunction::Timing timing)
{
    // A copy, because a function that is implemented natively may add or remove listeners.
    const std::vector<Listener> listeners = m_listeners;
    for (const Listener &listener : listeners) {
        // A default-constructed target reaches the listeners of every context. The result of the
        // call is ignored, so a page that is gone does not keep later listeners from running. A
        // listener removed during the loop is still called, and one added is not.
        if (listener.name == name && (target == JSContextEnv() || listener.context == target))
            listener.function->call(arguments, timing);
    }
    return S_OK;
}
