#include "jsengine/wrappers/kjcfunctionobject.h"

#include "jsengine/wrappers/scriptconversion.h"

KJCFunctionObject *KJCFunctionObject::create(IJSFunction *function, QObject *parent)
{
    auto *object = new KJCFunctionObject;
    object->setParent(parent);
    object->m_function = ComPtr<IJSFunction>(function);
    return object;
}

KJCFunctionObject::KJCFunctionObject(const KJCFunctionObject &other)
    : QObject()
    , m_function(other.m_function)
{
}

void KJCFunctionObject::execute(QGenericArgument first, QGenericArgument second, QGenericArgument third,
                                QGenericArgument fourth, QGenericArgument fifth)
{
    if (!m_function)
        return;
    KJSVariantList values;
    for (const QGenericArgument &argument : {first, second, third, fourth, fifth}) {
        KJSVariant value = toScriptValue(QMetaType::type(argument.name()), argument.data());
        if (!value.isEmptyOrNull())
            values.push_back(std::move(value));
    }
    m_function->call(values);
}
