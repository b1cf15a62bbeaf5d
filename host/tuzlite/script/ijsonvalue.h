#pragma once

#include "tuzlite/script/kjsvariant.h"

class IJSONValueBase : public IUnknown
{
public:
    static constexpr QUuid iid{0x75c124de, 0x6967, 0x11ee, 0xb1, 0xae, 0xaf, 0x83, 0x68, 0x91, 0x7f, 0x33};
};

/// A script's plain object: named values, listed in key order.
class IJSONValue : public IJSONValueBase
{
public:
    static constexpr QUuid iid{0x4770436a, 0x5e29, 0x4909, 0x8f, 0x38, 0xd8, 0xdb, 0x0b, 0xbb, 0x95, 0x0e};

    virtual int GetCount() const = 0;
    /// Fills at most \a count elements of both arrays.
    virtual HRESULT GetItems(int count, KJSVariant *keys, KJSVariant *values) const = 0;
    virtual HRESULT Clear() = 0;
    /// Appends to \a keys.
    virtual HRESULT GetKeys(std::vector<QString> &keys) const = 0;
    virtual bool HasKey(const QString &key) const = 0;

    // For an absent key the getters empty their target and return E_FAIL.
    virtual HRESULT GetVariant(const QString &key, VARIANT *value) const = 0;
    virtual HRESULT SetVariant(const QString &key, const VARIANT &value) = 0;
    virtual HRESULT GetValue(const QString &key, KJSVariant &value) const = 0;
    virtual HRESULT SetValue(const QString &key, const KJSVariant &value) = 0;

    virtual HRESULT SetBool(const QString &key, bool value) = 0;
    virtual HRESULT SetInt(const QString &key, int value) = 0;
    virtual HRESULT SetInt64(const QString &key, qint64 value) = 0;
    virtual HRESULT SetDouble(const QString &key, double value) = 0;
    virtual HRESULT SetString(const QString &key, const QString &value) = 0;
    virtual HRESULT SetJson(const QString &key, const KJSVariant &value) = 0;

    // The fallback stands for an absent, empty or null value. One that cannot be converted reads as 0 or no text.
    virtual bool GetBool(const QString &key, bool fallback = false) const = 0;
    virtual int GetInt(const QString &key, int fallback = 0) const = 0;
    virtual qint64 GetInt64(const QString &key, qint64 fallback = 0) const = 0;
    virtual double GetDouble(const QString &key, double fallback = 0) const = 0;
    virtual QString GetString(const QString &key, const QString &fallback = {}) const = 0;
    /// On success \a value carries a reference for the caller; otherwise it is untouched.
    virtual HRESULT GetJson(const QString &key, IJSONValue **value) const = 0;
};
