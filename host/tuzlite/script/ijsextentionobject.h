#pragma once

#include "tuzlite/script/jscontextenv.h"
#include "tuzlite/script/kjsvariant.h"

/// Marks a method of a QObject as callable by scripts: `KJS_API Q_INVOKABLE int add(int a, int b);`. To moc it is a
/// method tag.
#ifndef Q_MOC_RUN
#define KJS_API
#endif

/// The arguments of a native call, which the callee may convert in place.
class JSApiArguments
{
public:
    JSApiArguments(KJSVariantList values = {})
        : m_values(std::move(values))
    {
    }

    int count() const { return int(m_values.size()); }
    /// A missing argument reads as empty.
    KJSVariant &operator[](int index)
    {
        return index >= 0 && index < count() ? m_values[size_t(index)] : (m_missing = KJSVariant());
    }
    /// The arguments from \a index on.
    KJSVariantList from(int index) const { return {m_values.begin() + qMin(index, count()), m_values.end()}; }

private:
    KJSVariantList m_values;
    KJSVariant m_missing;
};

enum class JSMemberKind { Method, Property };
enum class JSArgMode { Required, Optional, Remaining };

class IJSPropertyEntry
{
public:
    /// The core converts a number, boolean or text argument to \a type before the call; VT_VARIANT takes it as it is.
    virtual void addParameter(VARTYPE type, const QString &name, JSArgMode mode = JSArgMode::Required) = 0;
    virtual void setType(VARTYPE type) = 0;

protected:
    virtual ~IJSPropertyEntry() = default;
};

class IJSPropertyList
{
public:
    /// The entry belongs to the list. Methods of one name are overloads.
    virtual IJSPropertyEntry *addProperty(const QString &name, JSMemberKind kind, int memberId) = 0;

protected:
    virtual ~IJSPropertyList() = default;
};

/// The core's record of a native object that a page holds.
struct JSApiObject;

/// A native object as scripts see it. A text left in `error` is thrown in the script.
class IJSExtentionObject : public IUnknown
{
public:
    static constexpr QUuid iid{0x42710844, 0x66d0, 0x463e, 0x93, 0xf0, 0xc1, 0xc2, 0x82, 0xfd, 0x98, 0x6d};

    enum Flag : quint32 {
        ScriptOwned = 0x1, ///< released when the script drops it
        Shared = 0x2,      ///< the property that gave it always gives it, so a page need not ask again
    };

    virtual int GetClassId() = 0;
    virtual HRESULT OnJsGet(const JSContextEnv &context, int memberId, JSApiObject *object, KJSVariant &result,
                            KJSVariant &error) = 0;
    virtual HRESULT OnJsSet(const JSContextEnv &context, int memberId, KJSVariant &value, KJSVariant &error) = 0;
    virtual HRESULT OnJsExecute(const JSContextEnv &context, int memberId, JSApiArguments &arguments,
                                KJSVariant &result, JSApiObject *object, KJSVariant &error) = 0;
    /// Asked of every object that goes to a page: two objects of one class may have different members.
    virtual HRESULT OnGetProperties(const JSContextEnv &context, IJSPropertyList *list) = 0;

    virtual void *GetOwner() = 0;
    virtual void OnOwnerAttached() = 0;
    virtual void SetOwner(void *owner) = 0;
    virtual void GetFlags(quint32 *flags) = 0;
    virtual void SetFlags(quint32 flags) = 0;
};
