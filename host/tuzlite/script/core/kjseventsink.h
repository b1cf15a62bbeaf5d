/*
 * Stores script listeners and passes each event to those that match its name and context. One
 * vector holds them all, so lookups are linear scans. It has no lock, and the functions it calls
 * are for the GUI thread only, so it must be used from there.
 */
#pragma once

#include "tuzlite/script/ijsfunction.h"
#include "tuzlite/script/ikjsextentionapievent.h"

class KJSEventSink final : public IKJSExtentionApiEvent
{
public:
    HRESULT addEventListener(const QString &name, const JSContextEnv &context, const KJSVariant &callback,
                             KJSVariant &error) override;
    HRESULT removeEventListener(const QString &name, const JSContextEnv &context, const KJSVariant &callback,
                                KJSVariant &error) override;
    HRESULT dispatchEvent(const QString &name, const JSContextEnv &target, const KJSVariantList &arguments) override;
    HRESULT postEvent(const QString &name, const JSContextEnv &target, const KJSVariantList &arguments) override;
    bool hasListener(const QString &name, const JSContextEnv &context) const override;
    HRESULT getAllEventInfo(KJSVariant &result) override;

    /* Matches by context alone, whatever the name, and releases the references to those functions. */
    void removeListenersOf(const JSContextEnv &context);

private:
    struct Listener
    {
        QString name;
        JSContextEnv context;
        /* This reference keeps the function object alive, which is what makes comparing pointers a
           valid test for the same function. */
        ComPtr<IJSFunction> function;
    };

    template <typename Predicate>
    void removeIf(Predicate predicate);
    HRESULT notify(const QString &name, const JSContextEnv &target, const KJSVariantList &arguments,
                   IJSFunction::Timing timing);

    std::vector<Listener> m_listeners;
};
