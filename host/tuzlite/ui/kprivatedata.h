#pragma once

/// Base of a class's private state: holds the way back to the public object, which owns it.
template <typename Public>
class KPrivateData
{
public:
    explicit KPrivateData(Public *owner)
        : m_owner(owner)
    {
    }
    KPrivateData(const KPrivateData &) = delete;
    KPrivateData &operator=(const KPrivateData &) = delete;

    Public *kq_func() const { return m_owner; }

protected:
    ~KPrivateData() = default;

private:
    Public *const m_owner;
};
