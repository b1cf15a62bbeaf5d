#pragma once

#include "os/olevariant.h"
#include "tuzlite/tuzlite_global.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The script core's own tags. Their payloads are borrowed, and copied bit for bit.
constexpr VARTYPE VT_CORE_JSON = 0x8004; ///< the declared type of a JSON object
constexpr VARTYPE VT_CORE_TEXT = 0x800D;

/// A value that passes between scripts and native code: a VARIANT that owns its payload. Copies share one text, and
/// may be made and dropped on any thread.
class TUZLITE_EXPORT KJSVariant : public VARIANT
{
public:
    KJSVariant() = default;
    KJSVariant(const KJSVariant &other);
    KJSVariant(KJSVariant &&other) noexcept;
    /// A deep copy: the text of a plain variant is never shared.
    explicit KJSVariant(const VARIANT &other);
    explicit KJSVariant(bool value);
    explicit KJSVariant(int value);
    explicit KJSVariant(qint64 value);
    explicit KJSVariant(double value);
    /// The text up to its first zero character.
    explicit KJSVariant(const QString &text);
    explicit KJSVariant(const char *text) = delete;
    /// Adds a reference.
    explicit KJSVariant(IUnknown *object);
    ~KJSVariant();

    KJSVariant &operator=(KJSVariant other) noexcept;

    static KJSVariant null();
    /// A negative \a length means up to the terminating zero.
    static KJSVariant constructFromString(const char16_t *text, int length = -1);
    /// \a type is VT_SAFEARRAY or VT_ARRAY | VT_VARIANT.
    static KJSVariant fromArray(std::vector<KJSVariant> items, VARTYPE type = VT_SAFEARRAY);

    void assign(const KJSVariant &other);
    void setString(const char16_t *text, int length = -1);
    HRESULT clear();
    /// Converts \a source, or this value, to \a type. On failure this value is unchanged.
    HRESULT changeType(VARTYPE type, const VARIANT *source = nullptr);
    /// Moves the value into \a out, which then owns it.
    HRESULT detachToVariant(VARIANT *out);

    bool isEmptyOrNull() const { return vt == VT_EMPTY || vt == VT_NULL; }

    // These convert the value in place where that is needed and possible.
    bool toBool();
    /// Adds no reference. Null for anything but an interface.
    IUnknown *toUnknown();
    /// Valid until the value changes. Null for a value that has no text.
    const char16_t *toWideString();

    QString toString() const;
    /// The value's interface T, or null.
    template <typename T>
    ComPtr<T> query() const
    {
        const VARIANT &value = VariantDeref(*this);
        return ComPtr<T>::query(isInterfaceType(value.vt) ? value.punkVal : nullptr);
    }

private:
    void adopt(const VARIANT &owned);

    std::shared_ptr<char16_t> m_textOwner;
};

using KJSVariantList = std::vector<KJSVariant>;

/// Hands the plain value of a scalar (a bool, a qint32, a qint64, a double or the whole text as a QString) to
/// \a make and returns its result; nothing for any other tag. \a value is read as it stands, so callers that accept a
/// reference resolve it with VariantDeref() first.
template <typename Make>
auto readScalar(const VARIANT &value, Make make) -> std::optional<decltype(make(true))>
{
    switch (value.vt) {
    case VT_BOOL:
        return make(value.boolVal != VARIANT_FALSE);
    case VT_I4:
    case VT_INT:
        return make(value.lVal);
    case VT_I8:
        return make(value.llVal);
    case VT_R8:
        return make(value.dblVal);
    case VT_BSTR:
        return make(QString(reinterpret_cast<const QChar *>(value.bstrVal), int(SysStringLen(value.bstrVal))));
    }
    return std::nullopt;
}
