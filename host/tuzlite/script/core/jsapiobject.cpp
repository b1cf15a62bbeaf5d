/*
 * Lets a page use a native object's members by name. The constructor has the native object declare
 * them through addProperty, and describe sums them up for the page. After that get, set and call
 * look a name up with find and pass the member's number to the native object. Where methods share
 * a name, the arguments decide between them.
 */
#include "tuzlite/script/core/jsapiobject.h"

#include <QJsonArray>

#include <algorithm>

namespace {

bool isNumber(VARTYPE type)
{
    return type == VT_I4 || type == VT_INT || type == VT_I8 || type == VT_R8;
}

// The types that call converts arguments to. Arguments for other declared types, such as
// VT_VARIANT, are passed on as they came.
bool isScalar(VARTYPE type)
{
    return isNumber(type) || type == VT_BOOL || type == VT_BSTR;
}

// Member::fit adds these values up, so their order counts: 0, 1 and 2.
enum Fit { Unrelated, SameFamily, Exact };

Fit fitOf(VARTYPE declared, VARTYPE given)
{
    if (declared == given || (declared == VT_INT && given == VT_I4)
        || (declared == VT_CORE_JSON && given == VT_UNKNOWN))
        return Exact;
    return isNumber(declared) && isNumber(given) ? SameFamily : Unrelated;
}

} // namespace

JSApiObject::JSApiObject(ComPtr<IJSExtentionObject> native, const JSContextEnv &context)
    : m_native(std::move(native))
    , m_context(context)
{
    // The native object calls addProperty from in here, so this has to wait until m_members
    // exists.
    m_native->OnGetProperties(m_context, this);
}

IJSPropertyEntry *JSApiObject::addProperty(const QString &name, JSMemberKind kind, int memberId)
{
    // A deque leaves its elements in place when it grows at the end, so the returned pointer stays
    // valid while more members are added.
    Member &member = m_members.emplace_back();
    member.name = name;
    member.kind = kind;
    member.id = memberId;
    return &member;
}

QJsonObject JSApiObject::describe() const
{
    const auto isRequired = [](const Parameter &parameter) { return parameter.mode == JSArgMode::Required; };
    QJsonObject methods;
    QJsonArray properties;
    for (const Member &member : m_members) {
        if (member.kind == JSMemberKind::Property)
            properties.append(member.name);
        else
            methods.insert(member.name,
                           int(std::count_if(member.parameters.begin(), member.parameters.end(), isRequired)));
    }
    quint32 flags = 0;
    m_native->GetFlags(&flags);
    return {{"methods", methods}, {"properties", properties}, {"shared", bool(flags & IJSExtentionObject::Shared)}};
}

void JSApiObject::get(const QString &name, KJSVariant &result, KJSVariant &error)
{
    // An unknown name leaves result and error as they were.
    if (const Member *member = find(name, JSMemberKind::Property))
        m_native->OnJsGet(m_context, member->id, this, result, error);
}

void JSApiObject::set(const QString &name, KJSVariant value, KJSVariant &error)
{
    if (const Member *member = find(name, JSMemberKind::Property))
        m_native->OnJsSet(m_context, member->id, value, error);
}

void JSApiObject::call(const QString &name, JSApiArguments arguments, KJSVariant &result, KJSVariant &error)
{
    const Member *member = find(name, JSMemberKind::Method, &arguments);
    if (!member)
        return;
    // A wrong count is the object's to report.
    if (int(member->parameters.size()) == arguments.count()) {
        int index = 0;
        for (const Parameter &parameter : member->parameters) {
            KJSVariant &argument = arguments[index++];
            // A null for a scalar is treated like an absent value, and the conversion starts from
            // empty.
            if (argument.vt == VT_NULL && isScalar(parameter.type))
                argument.clear();
            if (isScalar(parameter.type) && FAILED(argument.changeType(parameter.type))) {
                // The index has been advanced already, so the message counts from 1. The native
                // object is not called.
                error = KJSVariant(QString("invalid argument %1 of %2").arg(index).arg(name));
                return;
            }
        }
    }
    m_native->OnJsExecute(m_context, member->id, arguments, result, this, error);
}

// Given a text and a VT_I4, the parameters (VT_BSTR, VT_R8) score 2 + 1 = 3. A wrong count gives
// -1, which is below even a method where nothing matches.
int JSApiObject::Member::fit(JSApiArguments &arguments) const
{
    if (int(parameters.size()) != arguments.count())
        return -1;
    int sum = 0;
    for (int i = 0; i < arguments.count(); ++i)
        sum += fitOf(parameters[size_t(i)].type, arguments[i].vt);
    return sum;
}

const JSApiObject::Member *JSApiObject::find(const QString &name, JSMemberKind kind, JSApiArguments *arguments) const
{
    const Member *best = nullptr;
    for (const Member &member : m_members) {
        if (member.kind != kind || member.name != name)
            continue;
        // Only a better fit replaces the best so far, so a tie goes to the member declared first.
        // If no count matches, the first of the name is still returned.
        if (!best || (arguments && member.fit(*arguments) > best->fit(*arguments)))
            best = &member;
    }
    return best;
}
