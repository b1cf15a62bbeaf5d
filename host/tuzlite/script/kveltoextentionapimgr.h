#pragma once

#include "tuzlite/script/kjsvariant.h"

#include <QMap>
#include <QStringList>

/// The global names under which pages in a KCefViewWidget find native objects.
class TUZLITE_EXPORT KVeltoExtentionAPIMgr
{
public:
    /// Binds a new object to `result`. It is called once for each page, when its script first uses the name.
    using Factory = HRESULT (*)(KJSVariant &result, void *owner);

    static KVeltoExtentionAPIMgr *getInstance();

    /// Takes effect for browsers started from now on. The factory is given \a userData as the object's owner.
    void registerExtension(const QString &name, Factory factory, void *userData = nullptr);
    QStringList extensionNames() const;
    HRESULT createExtension(const QString &name, KJSVariant &result) const;

private:
    struct Extension
    {
        Factory factory = nullptr;
        void *userData = nullptr;
    };

    QMap<QString, Extension> m_extensions;
};
