#include "jsengine/wrappers/scriptconversion.h"

#include "jsengine/wrappers/kjcfunctionobject.h"
#include "jsengine/wrappers/kjsobjectextend.h"
#include "jsengine/wrappers/kjswrappermap.h"
#include "tuzlite/script/kjsapiutil.h"

namespace {

template <typename T>
KJSVariant toScript(const T &value)
{
    return KJSVariant(value);
}

KJSVariant toScript(const QVariantMap &map)
{
    return KJSVariant(ComPtr<IUnknown>::adopt(KJSWrapperMap::create(map)).get());
}

KJSVariant toScript(QObject *const &object)
{
    return KJSVariant(ComPtr<IUnknown>::adopt(KJSObjectExtend::create(object)).get());
}

KJSVariant toScript(const QStringList &list)
{
    return list.isEmpty() ? KJSVariant() : KJSVariant::fromArray(KJSVariantList(list.begin(), list.end()));
}

template <typename Number, VARTYPE Type, Number VARIANT::*Payload>
Number readNumber(KJSVariant value)
{
    return FAILED(value.changeType(Type)) ? 0 : value.*Payload;
}

bool readBool(KJSVariant value)
{
    return readNumber<VARIANT_BOOL, VT_BOOL, &VARIANT::boolVal>(std::move(value)) == VARIANT_TRUE;
}

QString readString(KJSVariant value)
{
    return value.toString();
}

QVariantMap readMap(KJSVariant value)
{
    return KJSApiUtil::v8JsonValueToQVariantMap(value.query<IJSONValue>().get());
}

QStringList readStringList(KJSVariant value)
{
    QStringList list;
    if (!isArrayType(value.vt) || !value.parray)
        return list;
    for (const VARIANT &element : value.parray->elements) {
        if (element.vt == VT_BSTR && element.bstrVal)
            list.append(KJSVariant(element).toString());
    }
    return list;
}

QObject *readNoObject(KJSVariant)
{
    return nullptr;
}

template <typename T>
ArgumentStorage storageOf()
{
    return {[](void *storage) { delete static_cast<T *>(storage); }, []() -> void * { return new T(); }};
}

struct Tables
{
    Tables()
    {
        add<bool, readBool>(VT_BOOL);
        add<int, readNumber<int, VT_I4, &VARIANT::lVal>>(VT_INT);
        add<qint64, readNumber<qint64, VT_I8, &VARIANT::llVal>>(VT_I8);
        add<double, readNumber<double, VT_R8, &VARIANT::dblVal>>(VT_R8);
        add<QVariantMap, readMap>(VT_CORE_JSON);
        add<QString, readString>(VT_BSTR);
        add<QStringList, readStringList>(VT_ARRAY | VT_VARIANT);
        add<QObject *, readNoObject>(VT_UNKNOWN);

        functionObjectMetaType();
        declaredTypes.insert(qMetaTypeId<KJCFunctionObject *>(), VT_UNKNOWN);
        storages.insert(qMetaTypeId<KJCFunctionObject *>(), storageOf<KJCFunctionObject *>());
    }

    template <typename T, T (*Read)(KJSVariant)>
    void add(VARTYPE declaredType)
    {
        const int id = qMetaTypeId<T>();
        declaredTypes.insert(id, declaredType);
        storages.insert(id, storageOf<T>());
        converters.insert(id, {[](const void *value) { return toScript(*static_cast<const T *>(value)); },
                               [](const KJSVariant &value) -> void * { return new T(Read(value)); }});
    }

    QHash<int, VARTYPE> declaredTypes;
    QHash<int, ScriptConverter> converters;
    QHash<int, ArgumentStorage> storages;
};

const Tables &tables()
{
    static const Tables instance;
    return instance;
}

ArgumentHolder holderOf(int metaType, void *storage)
{
    return {metaType, {storage, argumentStorageTable()[metaType].destroy}};
}

} // namespace

const QHash<int, ScriptConverter> &scriptConverterTable()
{
    return tables().converters;
}

const QHash<int, ArgumentStorage> &argumentStorageTable()
{
    return tables().storages;
}

VARTYPE scriptTypeOfMetaType(int metaType)
{
    return tables().declaredTypes.value(metaType, VT_EMPTY);
}

int functionObjectMetaType()
{
    qMetaTypeId<KJCFunctionObject *>();
    return qMetaTypeId<KJCFunctionObject>();
}

KJSVariant toScriptValue(int metaType, const void *value)
{
    if (!value || metaType == QMetaType::UnknownType || metaType == QMetaType::Void)
        return {};
    if (metaType == QMetaType::QVariant) {
        const auto *variant = static_cast<const QVariant *>(value);
        return toScriptValue(variant->userType(), variant->constData());
    }
    const auto converter = scriptConverterTable().find(metaType);
    return converter != scriptConverterTable().end() ? converter->toScript(value)
                                                     : KJSApiUtil::fromQVariant(QVariant(metaType, value));
}

ArgumentHolder makeArgument(int metaType, const KJSVariant &value, QObject *owner)
{
    if (metaType == qMetaTypeId<KJCFunctionObject *>()) {
        const auto function = value.query<IJSFunction>();
        KJCFunctionObject *object = function ? KJCFunctionObject::create(function.get(), owner) : nullptr;
        return holderOf(metaType, new KJCFunctionObject *(object));
    }
    const auto converter = scriptConverterTable().find(metaType);
    return converter != scriptConverterTable().end() ? holderOf(metaType, converter->fromScript(value))
                                                     : ArgumentHolder();
}

ArgumentHolder makeDefaultArgument(int metaType)
{
    const auto storage = argumentStorageTable().find(metaType);
    return storage != argumentStorageTable().end() ? holderOf(metaType, storage->createDefault()) : ArgumentHolder();
}
