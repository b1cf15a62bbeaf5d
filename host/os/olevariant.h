#pragma once

#include "os/os_global.h"
#include "os/unknown.h"

#include <vector>

// Automation values: a tagged variant, counted UTF-16 texts and one-dimensional arrays of variants.

using VARTYPE = quint16;
using VARIANT_BOOL = qint16;
/// A zero-terminated text that also knows its length. Null stands for the empty text.
using BSTR = char16_t *;

constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_NULL = 1;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_R8 = 5;
constexpr VARTYPE VT_BSTR = 8;
constexpr VARTYPE VT_DISPATCH = 9;
constexpr VARTYPE VT_ERROR = 10;
constexpr VARTYPE VT_BOOL = 11;
constexpr VARTYPE VT_VARIANT = 12;
constexpr VARTYPE VT_UNKNOWN = 13;
constexpr VARTYPE VT_I8 = 20;
constexpr VARTYPE VT_INT = 22;
constexpr VARTYPE VT_SAFEARRAY = 27;
constexpr VARTYPE VT_LPSTR = 30;
constexpr VARTYPE VT_LPWSTR = 31;
constexpr VARTYPE VT_ARRAY = 0x2000;
constexpr VARTYPE VT_BYREF = 0x4000;

constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

struct SAFEARRAY;

/// Plain data: what it owns (a text, an interface reference, an array) is freed by VariantClear() alone.
struct VARIANT
{
    VARTYPE vt = VT_EMPTY;
    union {
        qint64 llVal = 0;
        qint32 lVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        HRESULT scode;
        BSTR bstrVal; ///< also the borrowed UTF-16 text of VT_LPSTR and VT_LPWSTR
        IUnknown *punkVal;
        SAFEARRAY *parray;
        VARIANT *pvarVal; ///< VT_BYREF | VT_VARIANT, borrowed
    };
};

/// Owns its elements.
struct SAFEARRAY
{
    std::vector<VARIANT> elements;
};

/// Null when there is no memory.
OS_EXPORT BSTR SysAllocStringLen(const char16_t *text, quint32 length);
OS_EXPORT quint32 SysStringLen(BSTR text);
OS_EXPORT void SysFreeString(BSTR text);

/// An array of \a count empty variants.
OS_EXPORT SAFEARRAY *SafeArrayCreate(size_t count);
OS_EXPORT SAFEARRAY *SafeArrayCopy(const SAFEARRAY *array);
OS_EXPORT void SafeArrayDestroy(SAFEARRAY *array);

OS_EXPORT HRESULT VariantClear(VARIANT *value);
/// A deep copy; \a target is cleared first.
OS_EXPORT HRESULT VariantCopy(VARIANT *target, const VARIANT *source);
/// Converts between numbers, booleans and texts, whatever the locale. \a target may be \a source, and is left as it
/// was on failure.
OS_EXPORT HRESULT VariantChangeType(VARIANT *target, const VARIANT *source, VARTYPE type);

/// The variant that \a value refers to, or \a value itself.
inline const VARIANT &VariantDeref(const VARIANT &value)
{
    return value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal ? *value.pvarVal : value;
}

constexpr bool isInterfaceType(VARTYPE type)
{
    return type == VT_UNKNOWN || type == VT_DISPATCH;
}

constexpr bool isArrayType(VARTYPE type)
{
    return type == VT_SAFEARRAY || type == (VT_ARRAY | VT_VARIANT);
}
