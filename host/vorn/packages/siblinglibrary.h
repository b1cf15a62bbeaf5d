#pragma once

#include "vorn/vorn_global.h"

#include <QLibrary>

namespace vorn {

/// The library of a sibling plug-in. Making the object loads it, for the rest of the process; it may well be missing.
class VORN_EXPORT SiblingLibrary
{
public:
    /// From the plug-in's own folder.
    explicit SiblingLibrary(const QString &name);
    /// From \a folder. An empty folder means "not found", never the current directory.
    SiblingLibrary(const QString &name, const QString &folder);

    bool isLoaded() const { return m_library.isLoaded(); }

    /// The exported function as a \a Function, which is a pointer type; null when it or the library is missing.
    template <typename Function>
    Function resolve(const char *symbol)
    {
        return isLoaded() ? reinterpret_cast<Function>(m_library.resolve(symbol)) : nullptr;
    }

private:
    QLibrary m_library;
};

} // namespace vorn
