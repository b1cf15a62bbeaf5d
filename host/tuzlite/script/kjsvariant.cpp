/*
 * Keeps script values in a plain VARIANT and adds shared ownership for text. While m_textOwner is
 * set, it alone frees the BSTR in bstrVal, and VariantClear() must not see that string; other
 * payloads are left to the VARIANT functions. Raw variants and conversion results enter through
 * adopt(), text through constructFromString(), and both give a non-null BSTR its owner.
 */
#include "tuzlite/script/kjsvariant.h"

#include <string>

namespace {

bool isTextType(VARTYPE type)
{
    return type == VT_BSTR || type == VT_LPSTR || type == VT_LPWSTR || type == VT_CORE_TEXT;
}

void freeBstr(BSTR text)
{
    SysFreeString(text);
}

} // namespace

KJSVariant::KJSVariant(const KJSVariant &other)
    : VARIANT()
    , m_textOwner(other.m_textOwner)
{
    // With an owner, the bits are copied and both values point to one BSTR; without one,
    // VariantCopy() duplicates the payload.
    if (m_textOwner)
        static_cast<VARIANT &>(*this) = other;
    else
        *this = KJSVariant(static_cast<const VARIANT &>(other));
}

// Payload and owner move together, and the source is left empty, so its destructor finds nothing
// to release.
KJSVariant::KJSVariant(KJSVariant &&other) noexcept
    : VARIANT(std::exchange(static_cast<VARIANT &>(other), VARIANT()))
    , m_textOwner(std::move(other.m_textOwner))
{
}

KJSVariant::KJSVariant(const VARIANT &other)
{
    VARIANT copy;
    VariantCopy(&copy, &other);
    adopt(copy);
}

KJSVariant::KJSVariant(bool value)
{
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

KJSVariant::KJSVariant(int value)
{
    vt = VT_I4;
    lVal = value;
}

KJSVariant::KJSVariant(qint64 value)
{
    vt = VT_I8;
    llVal = value;
}

KJSVariant::KJSVariant(double value)
{
    vt = VT_R8;
    dblVal = value;
}

KJSVariant::KJSVariant(const QString &text)
{
    setString(reinterpret_cast<const char16_t *>(text.utf16()));
}

KJSVariant::KJSVariant(IUnknown *object)
{
    vt = VT_UNKNOWN;
    // detach() leaves the added reference in punkVal for VariantClear() to release.
    punkVal = ComPtr<IUnknown>(object).detach();
}

KJSVariant::~KJSVariant()
{
    clear();
}

KJSVariant &KJSVariant::operator=(KJSVariant other) noexcept
{
    // The parameter leaves with the old value and releases it when it is destroyed.
    std::swap(static_cast<VARIANT &>(*this), static_cast<VARIANT &>(other));
    m_textOwner.swap(other.m_textOwner);
    return *this;
}

KJSVariant KJSVariant::null()
{
    KJSVariant value;
    value.vt = VT_NULL;
    return value;
}

KJSVariant KJSVariant::constructFromString(const char16_t *text, int length)
{
    KJSVariant value;
    value.vt = VT_BSTR;
    // Null text gives VT_BSTR with a null bstrVal and no owner, not VT_EMPTY.
    if (!text)
        return value;
    const size_t size = length < 0 ? std::char_traits<char16_t>::length(text) : size_t(length);
    value.bstrVal = SysAllocStringLen(text, quint32(size));
    if (value.bstrVal) {
        value.m_textOwner.reset(value.bstrVal, freeBstr);
    } else {
        value.vt = VT_ERROR;
        value.scode = E_OUTOFMEMORY;
    }
    return value;
}

KJSVariant KJSVariant::fromArray(std::vector<KJSVariant> items, VARTYPE type)
{
    KJSVariant value;
    value.vt = type;
    value.parray = SafeArrayCreate(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        items[i].detachToVariant(&value.parray->elements[i]);
    return value;
}

void KJSVariant::assign(const KJSVariant &other)
{
    *this = other;
}

// The new text is copied before the old one is released, so \a text may point into this value.
void KJSVariant::setString(const char16_t *text, int length)
{
    *this = constructFromString(text, length);
}

HRESULT KJSVariant::clear()
{
    // Only the last share frees the BSTR. The tag must become VT_EMPTY here, or VariantClear()
    // would free the string again.
    if (m_textOwner) {
        m_textOwner.reset();
        vt = VT_EMPTY;
    }
    return VariantClear(this);
}

HRESULT KJSVariant::changeType(VARTYPE type, const VARIANT *source)
{
    if (!source && vt == type)
        return S_OK;
    // A separate result is needed because the source may be this value, whose payload adopt()
    // clears.
    VARIANT converted;
    const HRESULT status = VariantChangeType(&converted, source ? source : this, type);
    if (!FAILED(status))
        adopt(converted);
    return status;
}

HRESULT KJSVariant::detachToVariant(VARIANT *out)
{
    if (const HRESULT status = VariantClear(out); FAILED(status))
        return status;
    if (!m_textOwner) {
        *out = std::exchange(static_cast<VARIANT &>(*this), VARIANT());
        return S_OK;
    }
    // Other copies may share the BSTR and its owner will free it, so \a out gets a string of its
    // own.
    const HRESULT status = VariantCopy(out, this);
    clear();
    return status;
}

bool KJSVariant::toBool()
{
    if (!FAILED(changeType(VT_BOOL)))
        return boolVal != VARIANT_FALSE;
    // The whole payload counts: the low bits of a pointer can be zero by chance.
    return llVal != 0;
}

IUnknown *KJSVariant::toUnknown()
{
    const VARIANT &value = VariantDeref(*this);
    return isInterfaceType(value.vt) ? value.punkVal : nullptr;
}

const char16_t *KJSVariant::toWideString()
{
    if (const VARIANT &value = VariantDeref(*this); isTextType(value.vt))
        return value.bstrVal;
    return FAILED(changeType(VT_BSTR)) ? nullptr : bstrVal;
}

QString KJSVariant::toString() const
{
    // toWideString() may convert in place; the copy takes that change.
    KJSVariant copy(*this);
    const char16_t *text = copy.toWideString();
    // Not fromUtf16(), which would take a leading U+FEFF for a byte order mark.
    return QString(reinterpret_cast<const QChar *>(text));
}

// Takes over the payload of \a owned, which the caller must not clear afterwards.
void KJSVariant::adopt(const VARIANT &owned)
{
    clear();
    static_cast<VARIANT &>(*this) = owned;
    if (vt == VT_BSTR && bstrVal)
        m_textOwner.reset(bstrVal, freeBstr);
}
