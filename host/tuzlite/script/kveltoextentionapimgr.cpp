/*
 * Keeps one process-wide table from extension names to factories, from which createExtension()
 * makes objects on demand.
 */
#include "tuzlite/script/kveltoextentionapimgr.h"

KVeltoExtentionAPIMgr *KVeltoExtentionAPIMgr::getInstance()
{
    static KVeltoExtentionAPIMgr manager;
    return &manager;
}

void KVeltoExtentionAPIMgr::registerExtension(const QString &name, Factory factory, void *userData)
{
    // Registering a name again replaces its factory and user data.
    m_extensions.insert(name, {factory, userData});
}

QStringList KVeltoExtentionAPIMgr::extensionNames() const
{
    return m_extensions.keys();
}

HRESULT KVeltoExtentionAPIMgr::createExtension(const QString &name, KJSVariant &result) const
{
    // An unknown name yields a default Extension, whose null factory leads to E_FAIL.
    const Extension extension = m_extensions.value(name);
    return extension.factory ? extension.factory(result, extension.userData) : E_FAIL;
}
