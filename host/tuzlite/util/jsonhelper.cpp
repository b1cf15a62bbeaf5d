#include "tuzlite/util/jsonhelper.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <json/value.h>

namespace JsonHelper {

QString convertQJsonToString(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString convertJsonValueToString(const QJsonValue &value)
{
    // A document cannot hold a bare value, so it is written inside an array whose brackets are cut off.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.constData() + 1, array.size() - 2);
}

QString convertVariantToString(const QVariant &value)
{
    return convertJsonValueToString(QJsonValue::fromVariant(value));
}

QString quote(const QString &text)
{
    // In one pass, where a QJsonDocument would take a copy into an array and a conversion to UTF-8 and back. The two
    // line separators end a line in older engines, and a lone surrogate is escaped, as Qt does.
    constexpr char Hex[] = "0123456789abcdef";
    QString literal;
    literal.reserve(text.size() + 2);
    literal += QLatin1Char('"');
    const QChar *const end = text.constEnd();
    for (const QChar *it = text.constBegin(); it != end; ++it) {
        const char16_t unit = it->unicode();
        switch (unit) {
        case u'"':
            literal += QLatin1String("\\\"");
            continue;
        case u'\\':
            literal += QLatin1String("\\\\");
            continue;
        case u'\b':
            literal += QLatin1String("\\b");
            continue;
        case u'\f':
            literal += QLatin1String("\\f");
            continue;
        case u'\n':
            literal += QLatin1String("\\n");
            continue;
        case u'\r':
            literal += QLatin1String("\\r");
            continue;
        case u'\t':
            literal += QLatin1String("\\t");
            continue;
        default:
            break;
        }
        const bool pair = it->isHighSurrogate() && it + 1 != end && (it + 1)->isLowSurrogate();
        if (unit < 0x20 || unit == 0x2028 || unit == 0x2029 || (it->isSurrogate() && !pair)) {
            const char escape[] = {'\\',           'u', Hex[unit >> 12], Hex[(unit >> 8) & 0xf], Hex[(unit >> 4) & 0xf],
                                   Hex[unit & 0xf]};
            literal += QLatin1String(escape, sizeof escape);
        } else if (pair) {
            literal += *it;
            literal += *++it;
        } else {
            literal += *it;
        }
    }
    literal += QLatin1Char('"');
    return literal;
}

QString variantMapSerialize(const QVariantMap &map)
{
    return convertQJsonToString(QJsonObject::fromVariantMap(map));
}

QVariantMap parseVariantMap(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object().toVariantMap();
}

Json::Value variantToJsonValue(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {};
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return Json::Int64(value.toLongLong());
    case QMetaType::ULongLong:
        return Json::UInt64(value.toULongLong());
    case QMetaType::Float:
    case QMetaType::Double: {
        constexpr double LargestExactInteger = 9007199254740992.0;
        const double number = value.toDouble();
        if (std::trunc(number) == number && std::abs(number) <= LargestExactInteger)
            return Json::Int64(number);
        return std::isfinite(number) ? Json::Value(number) : Json::Value();
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return variantMapToJson(value.value<QVariantMap>());
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        Json::Value array(Json::arrayValue);
        for (const QVariant &element : value.toList())
            array.append(variantToJsonValue(element));
        return array;
    }
    case QMetaType::QJsonValue:
    case QMetaType::QJsonObject:
    case QMetaType::QJsonArray:
        return variantToJsonValue(QJsonValue::fromVariant(value).toVariant());
    default:
        return value.toString().toStdString();
    }
}

Json::Value variantMapToJson(const QVariantMap &map)
{
    Json::Value object(Json::objectValue);
    for (auto it = map.begin(); it != map.end(); ++it)
        object[it.key().toStdString()] = variantToJsonValue(it.value());
    return object;
}

} // namespace JsonHelper
