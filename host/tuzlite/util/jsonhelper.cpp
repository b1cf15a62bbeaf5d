/*
 * Two independent paths turn values into JSON. The text path hands objects and bare values to Qt's
 * JSON writer, while single strings are quoted by hand in a measuring pass followed by a writing
 * pass. The other path walks a variant tree recursively into jsoncpp values, with the map and the
 * value converters calling each other for nested data. No state is kept between calls.
 */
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

char shortEscape(char16_t unit)
{
    // Zero doubles as "no short escape", so callers can test the result directly. It is
    // unambiguous because no escape letter is zero.
    switch (unit) {
    case u'"':
        return '"';
    case u'\\':
        return '\\';
    case u'\b':
        return 'b';
    case u'\f':
        return 'f';
    case u'\n':
        return 'n';
    case u'\r':
        return 'r';
    case u'\t':
        return 't';
    default:
        return 0;
    }
}

void appendQuoted(QString &out, QStringView text)
{
    // Measured, then written in place, where a QJsonDocument would take a copy into an array and a conversion to UTF-8
    // and back. The two line separators end a line in older engines, and a lone surrogate is escaped, as Qt does.
    constexpr char Hex[] = "0123456789abcdef";
    constexpr int LongEscape = 6;
    const auto plain = [](char16_t unit) {
        return unit >= 0x20 && unit != u'"' && unit != u'\\' && unit != 0x2028 && unit != 0x2029
               && !QChar::isSurrogate(unit);
    };
    // The end is tested before the second unit is read, so a high surrogate that closes the text
    // counts as a lone one.
    const auto pairAt = [](const QChar *it, const QChar *end) {
        return it->isHighSurrogate() && it + 1 != end && (it + 1)->isLowSurrogate();
    };
    const QChar *const begin = text.begin();
    const QChar *const end = text.end();

    // Starts with one place for each unit and two for the quotes; the loop adds only what escapes
    // need beyond that. For the letter a, a line feed and U+2028 it is 3 + 2, then 1 for the short
    // escape and 5 for the long one: 11 in all.
    int length = int(text.size()) + 2;
    for (const QChar *it = begin; it != end; ++it) {
        const char16_t unit = it->unicode();
        if (plain(unit))
            continue;
        // Both halves are already counted and are written unchanged, so the low one is merely
        // stepped over.
        if (pairAt(it, end))
            ++it;
        else
            length += shortEscape(unit) ? 1 : LongEscape - 1;
    }

    // Nothing checks the bounds while writing, so this pass must sort units exactly as the
    // measuring pass did. A change to one loop needs the same change in the other. The data
    // pointer is taken after the resize, which may move the buffer.
    const int start = out.size();
    out.resize(start + length);
    QChar *to = out.data() + start;
    *to++ = QLatin1Char('"');
    for (const QChar *it = begin; it != end; ++it) {
        const char16_t unit = it->unicode();
        if (plain(unit)) {
            *to++ = *it;
        } else if (pairAt(it, end)) {
            *to++ = *it++;
            *to++ = *it;
        } else if (const char escape = shortEscape(unit)) {
            *to++ = QLatin1Char('\\');
            *to++ = QLatin1Char(escape);
        } else {
            // One hex digit for each four bits, highest first: U+2028 gives the digits 2, 0, 2, 8.
            for (const char c :
                 {'\\', 'u', Hex[unit >> 12], Hex[(unit >> 8) & 0xf], Hex[(unit >> 4) & 0xf], Hex[unit & 0xf]})
                *to++ = QLatin1Char(c);
        }
    }
    *to = QLatin1Char('"');
}

QString quote(const QString &text)
{
    QString literal;
    appendQuoted(literal, text);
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
    // Kept apart from the signed types, since a value above the signed 64-bit maximum would not
    // fit there.
    case QMetaType::ULongLong:
        return Json::UInt64(value.toULongLong());
    case QMetaType::Float:
    case QMetaType::Double: {
        constexpr double LargestExactInteger = 9007199254740992.0;
        // So 3.0 becomes the integer 3, while 2.5 and 1e300 stay real. NaN fails the comparison
        // with itself and infinity fails the range test; both end as null, because JSON has no
        // form for them.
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
        // Unwrapped to plain variants first. The result is no longer one of Qt's JSON types, so
        // this recursion goes just one step before another case takes over.
        return variantToJsonValue(QJsonValue::fromVariant(value).toVariant());
    default:
        // Other types go by their string form, which is empty where the variant has no conversion
        // to a string.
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
