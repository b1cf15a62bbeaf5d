#pragma once

#include "tuzlite/script/jscontextenv.h"
#include "tuzlite/script/kjsvariant.h"

/// The script listeners of one class of extension objects. It belongs to the script core and lives as long as the
/// process; a listener goes with its page.
class IKJSExtentionApiEvent
{
public:
    /// A function that already listens to \a name is not added again.
    virtual HRESULT addEventListener(const QString &name, const JSContextEnv &context, const KJSVariant &callback,
                                     KJSVariant &error) = 0;
    /// An empty \a callback removes every listener that \a context has for \a name.
    virtual HRESULT removeEventListener(const QString &name, const JSContextEnv &context, const KJSVariant &callback,
                                        KJSVariant &error) = 0;
    /// Calls *all* listeners that \a target has for \a name, so one dispatch serves a context however often it has
    /// registered. When the target is in the middle of a native call, they run before that call returns.
    virtual HRESULT dispatchEvent(const QString &name, const JSContextEnv &target, const KJSVariantList &arguments) = 0;
    /// As dispatchEvent(), but the listeners always wait until the page's running script has ended.
    virtual HRESULT postEvent(const QString &name, const JSContextEnv &target, const KJSVariantList &arguments) = 0;
    virtual bool hasListener(const QString &name, const JSContextEnv &context) const = 0;
    /// The names that have listeners, as a sorted array.
    virtual HRESULT getAllEventInfo(KJSVariant &result) = 0;

protected:
    virtual ~IKJSExtentionApiEvent() = default;
};
