#pragma once

#include <QUuid>

#include <utility>

using HRESULT = qint32;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002);
constexpr HRESULT E_FAIL = HRESULT(0x80004005);
constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000E);
constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057);
constexpr HRESULT DISP_E_TYPEMISMATCH = HRESULT(0x80020005);
constexpr HRESULT DISP_E_OVERFLOW = HRESULT(0x8002000A);

constexpr bool FAILED(HRESULT status)
{
    return status < 0;
}

/// The root of every reference-counted interface. Each interface names itself with a static `iid`.
class IUnknown
{
public:
    static constexpr QUuid iid{0x00000000, 0x0000, 0x0000, 0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

    /// On success \a out carries a reference for the caller; otherwise it is null.
    virtual HRESULT QueryInterface(const QUuid &id, void **out) = 0;
    virtual quint32 AddRef() = 0;
    virtual quint32 Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

/// Holds one reference to an interface.
template <typename T>
class ComPtr
{
public:
    ComPtr() = default;
    /// Adds a reference of its own; see adopt().
    explicit ComPtr(T *object)
        : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    ComPtr(const ComPtr &other)
        : ComPtr(other.m_object)
    {
    }
    ComPtr(ComPtr &&other) noexcept
        : m_object(other.detach())
    {
    }
    ~ComPtr()
    {
        if (m_object)
            m_object->Release();
    }
    ComPtr &operator=(ComPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    /// Takes over a reference that the caller already has, such as the first one of a new object.
    static ComPtr adopt(T *object)
    {
        ComPtr pointer;
        pointer.m_object = object;
        return pointer;
    }

    /// Null when \a object is null or does not implement T.
    static ComPtr query(IUnknown *object)
    {
        void *found = nullptr;
        if (object)
            object->QueryInterface(T::iid, &found);
        return adopt(static_cast<T *>(found));
    }

    T *get() const { return m_object; }
    T *operator->() const { return m_object; }
    explicit operator bool() const { return m_object; }
    /// Hands the reference to the caller.
    T *detach() { return std::exchange(m_object, nullptr); }

private:
    T *m_object = nullptr;
};
