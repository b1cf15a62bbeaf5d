#pragma once

#include "tuzlite/tuzlite_global.h"

#include <QJsonObject>
#include <QVariant>

namespace Json {
class Value;
}

/// Conversions between Qt's values, jsoncpp's values and compact JSON text.
namespace JsonHelper {

TUZLITE_EXPORT QString convertQJsonToString(const QJsonObject &object);
/// A bare value, such as a number or a string, as compact JSON text.
TUZLITE_EXPORT QString convertJsonValueToString(const QJsonValue &value);
TUZLITE_EXPORT QString convertVariantToString(const QVariant &value);
/// \a text as a JSON string, quotes included, which is also a JavaScript string literal: line separators are escaped.
TUZLITE_EXPORT QString quote(const QString &text);
/// The same, appended to \a out: one copy less where a longer text is being written.
TUZLITE_EXPORT void appendQuoted(QString &out, QStringView text);
/// The letter of a unit's short escape in a JSON string (`n` for a line feed, `"` for a quote), or 0 where it has none.
TUZLITE_EXPORT char shortEscape(char16_t unit);
TUZLITE_EXPORT QString variantMapSerialize(const QVariantMap &map);
/// Empty unless \a text is a JSON object.
TUZLITE_EXPORT QVariantMap parseVariantMap(const QString &text);

/// Whole numbers become JSON integers, also when they are held as doubles.
TUZLITE_EXPORT Json::Value variantToJsonValue(const QVariant &value);
TUZLITE_EXPORT Json::Value variantMapToJson(const QVariantMap &map);

} // namespace JsonHelper
