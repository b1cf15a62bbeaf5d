#pragma once

#include "tuzlite/script/ijsonvalue.h"

#include <QVariantMap>

/// Conversions between script values and Qt's, and the reply that native methods give.
namespace KJSApiUtil {

/// Makes \a result the object `{code: success, errormsg: message, result: value}`.
TUZLITE_EXPORT void setRetVal(KJSVariant &result, bool success, const QString &message, bool value);
TUZLITE_EXPORT void setRetVal(KJSVariant &result, bool success, const QString &message, IJSONValue *value = nullptr);

TUZLITE_EXPORT ComPtr<IJSONValue> variantMapToV8JsonValue(const QVariantMap &map);
/// Functions and native objects become invalid variants.
TUZLITE_EXPORT QVariantMap v8JsonValueToQVariantMap(const IJSONValue *json);
/// Plain data only: a type that has no JSON form gives an empty value.
TUZLITE_EXPORT KJSVariant fromQVariant(const QVariant &value);

/// Compact JSON text.
TUZLITE_EXPORT QString convertQVariantMapToJsonString(const QVariantMap &map);

} // namespace KJSApiUtil
