/*
 * Keeps the members of a JSON object in a map, where the setters store through SetValue() and the
 * typed getters read a copy through valueOf(). A missing member reads as an empty value, so the
 * getters with a fallback treat missing, empty and null alike; HasKey() tells a missing member
 * from an empty one.
 */
#include "tuzlite/script/kjsonvalue.h"

namespace {

// The value is taken as a copy because changeType() converts it in place; type and payload must
// name the same kind of number. GetInt("n", 7) gives 7 if n is missing or null, but 0 if n holds
// something that cannot be converted.
template <typename Number>
Number numberOf(KJSVariant value, VARTYPE type, Number VARIANT::*payload, Number fallback)
{
    if (value.isEmptyOrNull())
        return fallback;
    return FAILED(value.changeType(type)) ? 0 : value.*payload;
}

} // namespace

ComPtr<IJSONValue> KJSONValue::create()
{
    // The count starts at 1, and adopt() takes over that reference.
    return ComPtr<IJSONValue>::adopt(new KJSONValue);
}

int KJSONValue::GetCount() const
{
    return int(m_values.size());
}

HRESULT KJSONValue::GetItems(int count, KJSVariant *keys, KJSVariant *values) const
{
    auto entry = m_values.begin();
    // Both arrays need room for the smaller of count and GetCount(). With count 3 and two members,
    // entries 0 and 1 are written, the third is left alone, and the result is still S_OK.
    for (int i = 0; i < count && entry != m_values.end(); ++i, ++entry) {
        keys[i] = KJSVariant(entry->first);
        values[i] = entry->second;
    }
    return S_OK;
}

HRESULT KJSONValue::Clear()
{
    m_values.clear();
    return S_OK;
}

HRESULT KJSONValue::GetKeys(std::vector<QString> &keys) const
{
    // Keys are appended: what the vector held before stays.
    for (const auto &entry : m_values)
        keys.push_back(entry.first);
    return S_OK;
}

bool KJSONValue::HasKey(const QString &key) const
{
    return m_values.count(key) > 0;
}

HRESULT KJSONValue::GetVariant(const QString &key, VARIANT *value) const
{
    const HRESULT status = valueOf(key).detachToVariant(value);
    return HasKey(key) ? status : E_FAIL;
}

HRESULT KJSONValue::SetVariant(const QString &key, const VARIANT &value)
{
    return SetValue(key, KJSVariant(value));
}

HRESULT KJSONValue::GetValue(const QString &key, KJSVariant &value) const
{
    // The output is overwritten even when the key is missing, then with an empty value, so a
    // variant reused in a loop does not keep the previous member's.
    value = valueOf(key);
    return HasKey(key) ? S_OK : E_FAIL;
}

HRESULT KJSONValue::SetValue(const QString &key, const KJSVariant &value)
{
    m_values[key] = value;
    return S_OK;
}

bool KJSONValue::GetBool(const QString &key, bool fallback) const
{
    KJSVariant value = valueOf(key);
    return value.isEmptyOrNull() ? fallback : value.toBool();
}

int KJSONValue::GetInt(const QString &key, int fallback) const
{
    return numberOf(valueOf(key), VT_I4, &VARIANT::lVal, fallback);
}

qint64 KJSONValue::GetInt64(const QString &key, qint64 fallback) const
{
    return numberOf(valueOf(key), VT_I8, &VARIANT::llVal, fallback);
}

double KJSONValue::GetDouble(const QString &key, double fallback) const
{
    return numberOf(valueOf(key), VT_R8, &VARIANT::dblVal, fallback);
}

QString KJSONValue::GetString(const QString &key, const QString &fallback) const
{
    const KJSVariant value = valueOf(key);
    return value.isEmptyOrNull() ? fallback : value.toString();
}

HRESULT KJSONValue::GetJson(const QString &key, IJSONValue **value) const
{
    if (!value)
        return E_FAIL;
    auto json = valueOf(key).query<IJSONValue>();
    if (!json)
        return E_FAIL;
    *value = json.detach();
    return S_OK;
}

KJSVariant KJSONValue::valueOf(const QString &key) const
{
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? KJSVariant() : entry->second;
}
