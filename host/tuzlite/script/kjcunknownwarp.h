#pragma once

#include "os/unknown.h"

#include <atomic>

/// The reference count of an object that implements Interface. It starts at 1, and the last release deletes it.
template <typename Interface>
class KJCZR_RefCountWarp : public Interface
{
public:
    quint32 AddRef() override { return ++m_references; }
    quint32 Release() override
    {
        const quint32 remaining = --m_references;
        if (remaining == 0)
            delete this;
        return remaining;
    }

private:
    std::atomic<quint32> m_references{1};
};

/// Answers queries for Interface, for the Bases from which it derives, and for IUnknown.
template <typename Interface, typename... Bases>
class KJCUnknownWarp : public KJCZR_RefCountWarp<Interface>
{
public:
    HRESULT QueryInterface(const QUuid &id, void **out) override
    {
        const bool known = id == Interface::iid || id == IUnknown::iid || ((id == Bases::iid) || ...);
        *out = known ? static_cast<Interface *>(this) : nullptr;
        if (!known)
            return E_NOINTERFACE;
        this->AddRef();
        return S_OK;
    }
};
