/*
 * Converts nested data between script values and Qt's variants, and builds the record that answers
 * a native call. Towards Qt, v8JsonValueToQVariantMap() and toQVariant() call each other for each
 * level of objects; towards the script, variantMapToV8JsonValue() and fromQVariant() do the same.
 * A round trip need not give back the same types, since several Qt types share one script type.
 */
#include "tuzlite/script/kjsapiutil.h"

#include "tuzlite/script/kjsonvalue.h"

#include <QJsonDocument>

namespace {

QVariant toQVariant(const VARIANT &variant)
{
    const VARIANT &value = VariantDeref(variant);
    if (auto scalar = readScalar(value, [](auto plain) { return QVariant(plain); }))
        return *scalar;
    if (isArrayType(value.vt) && value.parray) {
        QVariantList list;
        for (const VARIANT &element : value.parray->elements)
            list.append(toQVariant(element));
        return list;
    }
    const auto json = ComPtr<IJSONValue>::query(isInterfaceType(value.vt) ? value.punkVal : nullptr);
    return json ? KJSApiUtil::v8JsonValueToQVariantMap(json.get()) : QVariant();
}

KJSVariant replyRecord(bool success, const QString &message, const KJSVariant &value)
{
    // Every call's reply has these: literal keys, which are not made anew for each.
    const auto record = KJSONValue::create();
    record->SetBool(QStringLiteral("code"), success);
    record->SetString(QStringLiteral("errormsg"), message);
    record->SetValue(QStringLiteral("result"), value);
    return KJSVariant(record.get());
}

} // namespace

namespace KJSApiUtil {

void setRetVal(KJSVariant &result, bool success, const QString &message, bool value)
{
    result = replyRecord(success, message, KJSVariant(value));
}

// A call with three arguments lands here, as only this overload has a default: setRetVal(r, false,
// "busy") makes {code: false, errormsg: "busy", result: null}.
void setRetVal(KJSVariant &result, bool success, const QString &message, IJSONValue *value)
{
    result = replyRecord(success, message, value ? KJSVariant(value) : KJSVariant::null());
}

ComPtr<IJSONValue> variantMapToV8JsonValue(const QVariantMap &map)
{
    auto json = KJSONValue::create();
    for (auto entry = map.begin(); entry != map.end(); ++entry)
        json->SetValue(entry.key(), fromQVariant(entry.value()));
    return json;
}

QVariantMap v8JsonValueToQVariantMap(const IJSONValue *json)
{
    QVariantMap map;
    if (!json)
        return map;
    std::vector<QString> keys;
    json->GetKeys(keys);
    KJSVariant value;
    for (const QString &key : keys) {
        json->GetValue(key, value);
        map.insert(key, toQVariant(value));
    }
    return map;
}

KJSVariant fromQVariant(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return KJSVariant::null();
    case QMetaType::Bool:
        return KJSVariant(value.toBool());
    case QMetaType::Int:
        return KJSVariant(value.toInt());
    // The upper half of the unsigned 32-bit range does not fit an int, so 4294967295 travels as a
    // 64-bit integer and keeps its value.
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return KJSVariant(value.toLongLong());
    // A quint64 may exceed the signed 64-bit range, so it becomes a double, which holds every
    // integer only up to 2^53: 9007199254740993 arrives as 9007199254740992.
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return KJSVariant(value.toDouble());
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
    case QMetaType::QJsonObject:
        // The temporary ComPtr lives until the end of the full expression, so the raw pointer is
        // still valid while the KJSVariant is constructed.
        return KJSVariant(variantMapToV8JsonValue(value.toMap()).get());
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    case QMetaType::QJsonArray: {
        KJSVariantList items;
        for (const QVariant &item : value.toList())
            items.push_back(fromQVariant(item));
        return KJSVariant::fromArray(std::move(items));
    }
    }
    // Strings arrive here, and so does whatever else Qt can turn into text, such as a date. The
    // rest gives an empty variant, unlike the explicit null above.
    return value.canConvert<QString>() ? KJSVariant(value.toString()) : KJSVariant();
}

QString convertQVariantMapToJsonString(const QVariantMap &map)
{
    return QString::fromUtf8(QJsonDocument::fromVariant(map).toJson(QJsonDocument::Compact));
}

} // namespace KJSApiUtil
