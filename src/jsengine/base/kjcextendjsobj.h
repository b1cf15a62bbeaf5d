#pragma once

#include "jsengine/base/jscall.h"
#include "jsengine/base/kjcextentionobjbase.h"
#include "tuzlite/script/ituzjscore.h"

/// Gathers the members of the class T.
template <typename T>
class JSMembers
{
public:
    using Function = HRESULT (T::*)(const JSCall &call);

    explicit JSMembers(IJSObjectRegistry *registry)
        : m_registry(registry)
    {
    }

    void method(const QString &name, Function function, std::vector<JSArgDesc> arguments = {},
                VARTYPE resultType = VT_UNKNOWN)
    {
        m_registry->addMember(m_builder,
                              {name, JSMemberKind::Method, resultType, bind(function), std::move(arguments)});
    }

    void property(const QString &name, Function getter)
    {
        m_registry->addMember(m_builder, {name, JSMemberKind::Property, VT_UNKNOWN, bind(getter), {}});
    }

    void commit(JSMemberTable &table) { m_registry->commitClass(m_builder, table); }

private:
    static JSNativeFunction bind(Function function)
    {
        return [function](IJSExtentionObject *object, const JSContextEnv &context, JSApiArguments &arguments,
                          KJSVariant &result, KJSVariant &error) {
            return (static_cast<T *>(object)->*function)({context, arguments, result, error});
        };
    }

    IJSObjectRegistry *const m_registry;
    JSClassBuilder m_builder;
};

/// A script object whose members are the same for every T, which lists them in
/// `static void registerMethods(JSMembers<T> &)`. Without a script core every operation gives E_FAIL.
template <typename T>
class KJCExtendJsObj : public KJCExtentionObjBase
{
public:
    int GetClassId() override
    {
        static int classId = -1;
        return cachedClassId(classId);
    }

    HRESULT OnJsGet(const JSContextEnv &context, int memberId, JSApiObject *object, KJSVariant &result,
                    KJSVariant &error) override
    {
        JSApiArguments none;
        return afterCall(invokeMethod(memberId, JSAccess::Read, {context, none, result, error}), context, result,
                         object);
    }

    HRESULT OnJsSet(const JSContextEnv &context, int memberId, KJSVariant &value, KJSVariant &error) override
    {
        JSApiArguments arguments({value});
        KJSVariant unused;
        return invokeMethod(memberId, JSAccess::Write, {context, arguments, unused, error});
    }

    HRESULT OnJsExecute(const JSContextEnv &context, int memberId, JSApiArguments &arguments, KJSVariant &result,
                        JSApiObject *object, KJSVariant &error) override
    {
        const HRESULT status = invokeMethod(memberId, JSAccess::Call, {context, arguments, result, error});
        return afterCall(status, context, result, object);
    }

    HRESULT OnGetProperties(const JSContextEnv &context, IJSPropertyList *list) override
    {
        ITUZJSCore *core = tuzlite::GetTUZJSCore();
        if (!core)
            return E_FAIL;
        IJSObjectRegistry *registry = core->objectRegistry();
        if (methodTable().empty()) {
            JSMembers<T> members(registry);
            T::registerMethods(members);
            members.commit(methodTable());
        }
        JSMemberTable substitute;
        IJSCallMonitor *monitor = core->callMonitor();
        const bool filtered = monitor && monitor->filterProperties(context, methodTable(), substitute);
        return registry->fillProperties(filtered ? substitute : methodTable(), list);
    }

private:
    static JSMemberTable &methodTable()
    {
        static JSMemberTable table;
        return table;
    }

    HRESULT invokeMethod(int memberId, JSAccess access, const JSCall &call)
    {
        ITUZJSCore *core = tuzlite::GetTUZJSCore();
        const JSMember *member = core ? core->objectRegistry()->findMember(methodTable(), memberId, access) : nullptr;
        if (!member)
            return E_FAIL;
        if (IJSCallMonitor *monitor = core->callMonitor())
            monitor->onInvoke(call.context, *member);
        return member->function(this, call.context, call.arguments, call.result, call.error);
    }
};
