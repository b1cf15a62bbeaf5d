#include "jsengine/base/kjcextentionobjbase.h"

#include "tuzlite/script/ituzjscore.h"

using tuzlite::GetTUZJSCore;

void KJCExtentionObjBase::GetFlags(quint32 *flags)
{
    if (flags)
        *flags = m_flags;
}

int KJCExtentionObjBase::cachedClassId(int &cache)
{
    if (cache < 0) {
        ITUZJSCore *core = GetTUZJSCore();
        if (!core)
            return E_FAIL;
        cache = core->classIdAllocator()->newClassId();
    }
    return cache;
}

HRESULT KJCExtentionObjBase::afterCall(HRESULT status, const JSContextEnv &context, KJSVariant &result,
                                       JSApiObject *object)
{
    ITUZJSCore *core = GetTUZJSCore();
    if (!core)
        return E_FAIL;
    core->objectRegistry()->afterCall(context, result, object);
    return status;
}

HRESULT bindScriptObject(IJSExtentionObject *object, KJSVariant &result, void *owner)
{
    ITUZJSCore *core = GetTUZJSCore();
    if (!core) {
        object->Release();
        return E_FAIL;
    }
    core->objectRegistry()->bindObject(object, result, owner);
    return S_OK;
}
