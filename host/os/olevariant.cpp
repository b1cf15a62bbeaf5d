/*
 * Manages the memory of tagged variants, texts and arrays, and converts values between types.
 * VariantCopy() and VariantClear() call the array functions for an array, and these call them back
 * for its elements, so nested arrays are handled by recursion. VariantChangeType() follows a
 * reference, lets convert() pick the function for the wanted type, and replaces the target only
 * after success. Those functions read their input through exactIntegerOf() and numberOf(), which
 * decide what counts as a number.
 */
#include "os/olevariant.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace {

// A text's length is stored in front of its first character.
using TextLength = quint32;

// Valid only for a text made by SysAllocStringLen(), and not for null: other memory has no length
// in front.
TextLength *lengthOf(BSTR text)
{
    return reinterpret_cast<TextLength *>(text) - 1;
}

QString textOf(const VARIANT &value)
{
    return QString::fromUtf16(value.bstrVal, int(SysStringLen(value.bstrVal)));
}

// Keeps whole numbers out of double, which cannot hold all of them beyond 2^53: 9007199254740993
// would become 9007199254740992. A double, or a text such as "2.5", gives nothing here and is left
// to numberOf(). True counts as -1.
std::optional<qint64> exactIntegerOf(const VARIANT &value)
{
    switch (value.vt) {
    case VT_EMPTY:
        return 0;
    case VT_BOOL:
        return value.boolVal ? VARIANT_TRUE : VARIANT_FALSE;
    case VT_I4:
    case VT_INT:
        return value.lVal;
    case VT_I8:
        return value.llVal;
    case VT_BSTR: {
        bool ok = false;
        const qint64 number = textOf(value).toLongLong(&ok);
        return ok ? std::optional(number) : std::nullopt;
    }
    }
    return {};
}

std::optional<double> numberOf(const VARIANT &value)
{
    if (value.vt == VT_R8)
        return value.dblVal;
    if (const auto integer = exactIntegerOf(value))
        return double(*integer);
    bool ok = false;
    const double number = value.vt == VT_BSTR ? textOf(value).toDouble(&ok) : 0;
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

// Whole numbers are checked against the range as they are; only the others are rounded, so "2.5"
// gives 2 and "3.5" gives 4.
template <typename Integer>
HRESULT toInteger(const VARIANT &value, Integer &result)
{
    using Limits = std::numeric_limits<Integer>;
    if (const auto integer = exactIntegerOf(value)) {
        if (*integer < Limits::min() || *integer > Limits::max())
            return DISP_E_OVERFLOW;
        result = Integer(*integer);
        return S_OK;
    }
    const auto number = numberOf(value);
    if (!number)
        return DISP_E_TYPEMISMATCH;
    // Halves go to the even neighbour. Unlike the maximum, the minimum is exact as a double; NaN fails both tests.
    const double rounded = std::nearbyint(*number);
    // The upper bound is the negated minimum, 2147483648 for 32 bits, and is itself excluded. The
    // 64-bit maximum would round up to 2^63 as a double and let that value through.
    if (!(rounded >= double(Limits::min()) && rounded < -double(Limits::min())))
        return DISP_E_OVERFLOW;
    result = Integer(rounded);
    return S_OK;
}

HRESULT toDouble(const VARIANT &value, double &result)
{
    const auto number = numberOf(value);
    result = number.value_or(0);
    return number ? S_OK : DISP_E_TYPEMISMATCH;
}

// A text is tried as a number first, so "0" is false and "0.5" true; only then do the two words
// count, in either case and with blanks around them.
HRESULT toBool(const VARIANT &value, VARIANT_BOOL &result)
{
    std::optional<double> number = numberOf(value);
    if (!number && value.vt == VT_BSTR) {
        const QString word = textOf(value).trimmed().toLower();
        if (word == QLatin1String("true") || word == QLatin1String("false"))
            number = word == QLatin1String("true");
    }
    result = number.value_or(0) != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    return number ? S_OK : DISP_E_TYPEMISMATCH;
}

HRESULT toText(const VARIANT &value, BSTR &result)
{
    QString text;
    if (value.vt == VT_R8)
        text = QString::number(value.dblVal, 'g', QLocale::FloatingPointShortest);
    else if (const auto integer = exactIntegerOf(value))
        text = value.vt == VT_EMPTY ? QString() : QString::number(*integer);
    else
        return DISP_E_TYPEMISMATCH;
    result = SysAllocStringLen(reinterpret_cast<const char16_t *>(text.utf16()), quint32(text.size()));
    return result ? S_OK : E_OUTOFMEMORY;
}

// Fills only the union for a real conversion; the caller sets the tag. An interface of type
// VT_DISPATCH passes as VT_UNKNOWN with one more reference.
HRESULT convert(const VARIANT &value, VARTYPE type, VARIANT &result)
{
    if (value.vt == type || (value.vt == VT_DISPATCH && type == VT_UNKNOWN))
        return VariantCopy(&result, &value);
    switch (type) {
    case VT_EMPTY:
        return S_OK;
    case VT_BOOL:
        return toBool(value, result.boolVal);
    case VT_I4:
    case VT_INT:
        return toInteger(value, result.lVal);
    case VT_I8:
        return toInteger(value, result.llVal);
    case VT_R8:
        return toDouble(value, result.dblVal);
    case VT_BSTR:
        return toText(value, result.bstrVal);
    }
    return DISP_E_TYPEMISMATCH;
}

} // namespace

BSTR SysAllocStringLen(const char16_t *text, quint32 length)
{
    // One character more than asked for, zeroed by calloc(), ends the text. "ab" takes 4 + 3 * 2 =
    // 10 bytes, and the caller's pointer lies 4 bytes in.
    auto *block = static_cast<TextLength *>(std::calloc(1, sizeof(TextLength) + (size_t(length) + 1) * sizeof(*text)));
    if (!block)
        return nullptr;
    *block = length;
    if (text)
        std::memcpy(block + 1, text, length * sizeof(*text));
    return reinterpret_cast<BSTR>(block + 1);
}

quint32 SysStringLen(BSTR text)
{
    return text ? *lengthOf(text) : 0;
}

void SysFreeString(BSTR text)
{
    if (text)
        std::free(lengthOf(text));
}

SAFEARRAY *SafeArrayCreate(size_t count)
{
    return new SAFEARRAY{std::vector<VARIANT>(count)};
}

SAFEARRAY *SafeArrayCopy(const SAFEARRAY *array)
{
    if (!array)
        return nullptr;
    SAFEARRAY *copy = SafeArrayCreate(array->elements.size());
    for (size_t i = 0; i < array->elements.size(); ++i)
        VariantCopy(&copy->elements[i], &array->elements[i]);
    return copy;
}

void SafeArrayDestroy(SAFEARRAY *array)
{
    if (!array)
        return;
    // A VARIANT has no destructor, so deleting the vector alone would leak what the elements own.
    for (VARIANT &element : array->elements)
        VariantClear(&element);
    delete array;
}

HRESULT VariantClear(VARIANT *value)
{
    if (!value)
        return E_INVALIDARG;
    // Emptied first: a release may run code that looks at the value.
    const VARIANT old = std::exchange(*value, VARIANT());
    // Types with VT_BYREF and the borrowed texts match no branch, so their pointers are left to
    // their owners.
    if (old.vt == VT_BSTR)
        SysFreeString(old.bstrVal);
    else if (isInterfaceType(old.vt) && old.punkVal)
        old.punkVal->Release();
    else if (isArrayType(old.vt))
        SafeArrayDestroy(old.parray);
    return S_OK;
}

HRESULT VariantCopy(VARIANT *target, const VARIANT *source)
{
    if (!target || !source)
        return E_INVALIDARG;
    VARIANT copy = *source;
    if (copy.vt == VT_BSTR && copy.bstrVal) {
        copy.bstrVal = SysAllocStringLen(copy.bstrVal, SysStringLen(copy.bstrVal));
        if (!copy.bstrVal)
            return E_OUTOFMEMORY;
    } else if (isInterfaceType(copy.vt) && copy.punkVal) {
        copy.punkVal->AddRef();
    } else if (isArrayType(copy.vt)) {
        copy.parray = SafeArrayCopy(copy.parray);
    }
    // The copy is complete by now, so the target may be the source itself, and a text that could
    // not be allocated has left it unchanged.
    VariantClear(target);
    *target = copy;
    return S_OK;
}

HRESULT VariantChangeType(VARIANT *target, const VARIANT *source, VARTYPE type)
{
    if (!target || !source)
        return E_INVALIDARG;
    VARIANT result;
    if (const HRESULT status = convert(VariantDeref(*source), type, result); FAILED(status))
        return status;
    result.vt = type;
    VariantClear(target);
    *target = result;
    return S_OK;
}
