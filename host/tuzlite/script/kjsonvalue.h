/*
 * Declares a reference-counted JSON object whose members are script variants under string keys.
 * Its instances come from create() and live until their last reference is released. The setters
 * differ only in the type they wrap, and all store through SetValue(). The reference count is
 * atomic, but the members have no lock.
 */
#pragma once

#include "tuzlite/script/ijsonvalue.h"
#include "tuzlite/script/kjcunknownwarp.h"

#include <map>

/// The JSON object that native code fills for a script, and in which a script's objects arrive.
class TUZLITE_EXPORT KJSONValue final : public KJCUnknownWarp<IJSONValue, IJSONValueBase>
{
public:
    static ComPtr<IJSONValue> create();

    int GetCount() const override;
    HRESULT GetItems(int count, KJSVariant *keys, KJSVariant *values) const override;
    HRESULT Clear() override;
    HRESULT GetKeys(std::vector<QString> &keys) const override;
    bool HasKey(const QString &key) const override;

    HRESULT GetVariant(const QString &key, VARIANT *value) const override;
    HRESULT SetVariant(const QString &key, const VARIANT &value) override;
    HRESULT GetValue(const QString &key, KJSVariant &value) const override;
    HRESULT SetValue(const QString &key, const KJSVariant &value) override;

    // Setting replaces a member of the same name, whatever its type was.
    HRESULT SetBool(const QString &key, bool value) override { return SetValue(key, KJSVariant(value)); }
    HRESULT SetInt(const QString &key, int value) override { return SetValue(key, KJSVariant(value)); }
    HRESULT SetInt64(const QString &key, qint64 value) override { return SetValue(key, KJSVariant(value)); }
    HRESULT SetDouble(const QString &key, double value) override { return SetValue(key, KJSVariant(value)); }
    HRESULT SetString(const QString &key, const QString &value) override { return SetValue(key, KJSVariant(value)); }
    // The value is stored without a check that it is an object; GetJson() finds out when it is
    // read.
    HRESULT SetJson(const QString &key, const KJSVariant &value) override { return SetValue(key, value); }

    bool GetBool(const QString &key, bool fallback) const override;
    int GetInt(const QString &key, int fallback) const override;
    qint64 GetInt64(const QString &key, qint64 fallback) const override;
    double GetDouble(const QString &key, double fallback) const override;
    QString GetString(const QString &key, const QString &fallback) const override;
    HRESULT GetJson(const QString &key, IJSONValue **value) const override;

    /// The members in the order of their names, for a writer that would otherwise copy each of them out.
    const std::map<QString, KJSVariant> &members() const { return m_values; }

private:
    // Both are private, so an instance cannot live on the stack or be deleted directly. Release()
    // still can delete it, because the destructor is virtual.
    KJSONValue() = default;
    ~KJSONValue() override = default;

    KJSVariant valueOf(const QString &key) const;

    // The order is that of the names, not of insertion, and GetKeys(), GetItems() and members()
    // share it.
    std::map<QString, KJSVariant> m_values;
};
