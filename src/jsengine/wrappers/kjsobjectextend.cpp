#include "jsengine/wrappers/kjsobjectextend.h"

#include "jsengine/wrappers/scriptconversion.h"

#include <array>
#include <map>

namespace {

constexpr int MaxArguments = 9;

int &classIdOfClassName(const QByteArray &className)
{
    static std::map<QByteArray, int> ids;
    return ids.try_emplace(className, -1).first->second;
}

HRESULT report(KJSVariant &error, const QString &text)
{
    error = KJSVariant(text);
    return S_OK;
}

} // namespace

KJSObjectExtend *KJSObjectExtend::create(QObject *object)
{
    auto *wrapper = new KJSObjectExtend;
    wrapper->_init(object);
    return wrapper;
}

HRESULT KJSObjectExtend::CreateObject(KJSVariant &result, void *owner, QObject *object)
{
    return bindScriptObject(create(object), result, owner);
}

void KJSObjectExtend::_init(QObject *object)
{
    m_object = object;
    if (!object)
        return;
    // A parameter's type is looked up by name, so it must be known before the methods are read.
    functionObjectMetaType();
    const QMetaObject *metaObject = object->metaObject();
    m_className = metaObject->className();
    for (int index = 0; index < metaObject->methodCount(); ++index) {
        if (const QMetaMethod method = metaObject->method(index); qstrlen(method.tag()) > 0)
            m_methods.insert(index, method);
    }
}

int KJSObjectExtend::GetClassId()
{
    return cachedClassId(classIdOfClassName(m_className));
}

HRESULT KJSObjectExtend::OnGetProperties(const JSContextEnv &, IJSPropertyList *list)
{
    for (const QMetaMethod &method : qAsConst(m_methods)) {
        IJSPropertyEntry *entry = list->addProperty(method.name(), JSMemberKind::Method, method.methodIndex());
        if (!entry)
            continue;
        entry->setType(scriptTypeOfMetaType(method.returnType()));
        const QList<QByteArray> names = method.parameterNames();
        for (int i = 0; i < method.parameterCount(); ++i)
            entry->addParameter(scriptTypeOfMetaType(method.parameterType(i)), names.value(i));
    }
    return S_OK;
}

HRESULT KJSObjectExtend::OnJsExecute(const JSContextEnv &context, int memberId, JSApiArguments &arguments,
                                     KJSVariant &result, JSApiObject *object, KJSVariant &error)
{
    return afterCall(invoke(memberId, arguments, result, error), context, result, object);
}

HRESULT KJSObjectExtend::invoke(int memberId, JSApiArguments &arguments, KJSVariant &result, KJSVariant &error)
{
    if (!m_object)
        return report(error, "inner object is null");
    const QMetaMethod method = m_methods.value(memberId);
    if (!method.isValid())
        return report(error, "method not founded");
    if (method.parameterCount() != arguments.count())
        return report(error, "params count  not matched");

    std::array<ArgumentHolder, MaxArguments> holders;
    std::array<QGenericArgument, MaxArguments> values;
    for (int i = 0; i < qMin(arguments.count(), MaxArguments); ++i) {
        holders[i] = makeArgument(method.parameterType(i), arguments[i], m_object);
        if (!holders[i].storage)
            return report(error, "unsupported parameter type " + method.parameterTypes().at(i));
        values[i] = QGenericArgument(holders[i].typeName(), holders[i].storage.get());
    }

    const ArgumentHolder returned = makeDefaultArgument(method.returnType());
    method.invoke(m_object, Qt::DirectConnection, QGenericReturnArgument(method.typeName(), returned.storage.get()),
                  values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7], values[8]);
    result = toScriptValue(returned.metaType, returned.storage.get());
    return S_OK;
}
