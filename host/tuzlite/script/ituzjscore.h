#pragma once

#include "tuzlite/script/ijsextentionobject.h"
#include "tuzlite/script/ikjsextentionapievent.h"

#include <QtGui/qwindowdefs.h>

#include <functional>
#include <map>

class QObject;

struct JSArgDesc
{
    VARTYPE type = VT_VARIANT;
    QString name = {};
    JSArgMode mode = JSArgMode::Required;
};

/// A method, or a property's getter, which is called without arguments.
using JSNativeFunction = std::function<HRESULT(IJSExtentionObject *object, const JSContextEnv &context,
                                               JSApiArguments &arguments, KJSVariant &result, KJSVariant &error)>;

struct JSMember
{
    QString name;
    JSMemberKind kind;
    VARTYPE resultType;
    JSNativeFunction function;
    std::vector<JSArgDesc> arguments; ///< a description only: the function itself checks what it is given
};

using JSClassBuilder = std::vector<JSMember>;
/// The members of a class by their ids.
using JSMemberTable = std::map<int, JSMember>;

enum class JSAccess { Call, Read, Write };

class IJSClassIdAllocator
{
public:
    virtual int newClassId() = 0;

protected:
    virtual ~IJSClassIdAllocator() = default;
};

class IJSEventSinkProvider
{
public:
    virtual IKJSExtentionApiEvent *getEventSink(int classId) = 0;

protected:
    virtual ~IJSEventSinkProvider() = default;
};

class IJSObjectRegistry
{
public:
    /// Attaches \a owner to \a object and stores the object in \a result, which takes over the caller's reference.
    virtual void bindObject(IJSExtentionObject *object, KJSVariant &result, void *owner) = 0;
    /// Told after every call and read. It drops a result whose page went away meanwhile.
    virtual void afterCall(const JSContextEnv &context, KJSVariant &result, JSApiObject *object) = 0;

    virtual void addMember(JSClassBuilder &builder, JSMember member) = 0;
    virtual void commitClass(JSClassBuilder &builder, JSMemberTable &table) = 0;
    virtual HRESULT fillProperties(const JSMemberTable &table, IJSPropertyList *list) = 0;
    /// Null when there is no such member or it does not allow that access. Properties are read-only.
    virtual const JSMember *findMember(const JSMemberTable &table, int memberId, JSAccess access) = 0;

protected:
    virtual ~IJSObjectRegistry() = default;
};

/// Lets the host watch the calls of scripts and hide members from them.
class IJSCallMonitor
{
public:
    /// True when it has filled \a substitute, which \a context then sees in place of \a table.
    virtual bool filterProperties(const JSContextEnv &context, const JSMemberTable &table,
                                  JSMemberTable &substitute) = 0;
    virtual void onInvoke(const JSContextEnv &context, const JSMember &member) = 0;

protected:
    virtual ~IJSCallMonitor() = default;
};

class IJSCallbackInvoker
{
public:
    /// Does nothing when \a callback is no function or the page of \a context is gone.
    virtual HRESULT invoke(const JSContextEnv &context, const KJSVariant &callback,
                           const KJSVariantList &arguments) = 0;

protected:
    virtual ~IJSCallbackInvoker() = default;
};

class IJSBrowser
{
public:
    /// The window that shows the page, or 0.
    virtual WId nativeWindow() const = 0;

protected:
    virtual ~IJSBrowser() = default;
};

/// The services through which native objects reach the scripts of pages in a KCefViewWidget. GUI thread only.
class ITUZJSCore
{
public:
    virtual IJSClassIdAllocator *classIdAllocator() = 0;
    virtual IJSEventSinkProvider *eventSinkProvider() = 0;
    virtual IJSObjectRegistry *objectRegistry() = 0;
    virtual IJSCallbackInvoker *callbackInvoker() = 0;
    /// Null when the host has none.
    virtual IJSCallMonitor *callMonitor() = 0;
    /// The monitor stays the caller's.
    virtual void setCallMonitor(IJSCallMonitor *monitor) = 0;
    virtual IJSBrowser *browserById(int browserId) = 0;
    /// An object that lives as long as the document of \a context: what the document sets going, such as background
    /// work, belongs to it and ends with it. Null when that document has ended.
    virtual QObject *documentLifetime(const JSContextEnv &context) = 0;

protected:
    virtual ~ITUZJSCore() = default;
};

namespace tuzlite {
/// Null while there is no application object.
TUZLITE_EXPORT ITUZJSCore *GetTUZJSCore();
} // namespace tuzlite
