#include "jsengine/registration.h"

#include "jsengine/objects/kjobjappframework.h"

HRESULT registerAppFrameWorkJsObject(KJSVariant &result, void *owner)
{
    auto *root = new KJObjAppFrameWork;
    root->SetFlags(IJSExtentionObject::ScriptOwned);
    return bindScriptObject(root, result, owner);
}
