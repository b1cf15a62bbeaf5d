#pragma once

#include "jsengine/base/kjcextendjsobj.h"

/// A script object with an event sink, which all objects of the class T share.
template <typename T>
class KJCExtendJsObj_EventBase : public KJCExtendJsObj<T>
{
protected:
    /// For native functions, which run only while there is a script core.
    IKJSExtentionApiEvent *eventSink()
    {
        if (!m_sink)
            m_sink = tuzlite::GetTUZJSCore()->eventSinkProvider()->getEventSink(this->GetClassId());
        return m_sink;
    }

private:
    IKJSExtentionApiEvent *m_sink = nullptr;
};

/// Offers the sink to scripts, after the members that T lists in `static void registerOwnMethods(JSMembers<T> &)`.
template <typename T>
class KJCExtendJsEventObj : public KJCExtendJsObj_EventBase<T>
{
public:
    static void registerMethods(JSMembers<T> &members)
    {
        using Self = KJCExtendJsEventObj;
        const JSArgDesc name{VT_BSTR, "eventName"};
        T::registerOwnMethods(members);
        members.method("addEventListener", &Self::addEventListener, {name, {VT_VARIANT, "callback"}}, VT_EMPTY);
        members.method("removeEventListener", &Self::removeEventListener,
                       {name, {VT_VARIANT, "callback", JSArgMode::Optional}}, VT_EMPTY);
        members.method("dispatchEvent", &Self::dispatchEvent,
                       {name, {VT_BOOL, "isInsidePlugin", JSArgMode::Optional}, {VT_VARIANT, {}, JSArgMode::Remaining}},
                       VT_EMPTY);
        members.method("getAllEventInfo", &Self::getAllEventInfo, {}, VT_SAFEARRAY);
    }

private:
    HRESULT addEventListener(const JSCall &call)
    {
        return this->eventSink()->addEventListener(call.text(), call.context, call.arguments[1], call.error);
    }

    HRESULT removeEventListener(const JSCall &call)
    {
        return this->eventSink()->removeEventListener(call.text(), call.context, call.arguments[1], call.error);
    }

    HRESULT dispatchEvent(const JSCall &call)
    {
        const JSContextEnv target = call.flag(1) ? call.context : JSContextEnv();
        this->eventSink()->dispatchEvent(call.text(), target, call.arguments.from(2));
        return S_OK;
    }

    HRESULT getAllEventInfo(const JSCall &call) { return this->eventSink()->getAllEventInfo(call.result); }
};
