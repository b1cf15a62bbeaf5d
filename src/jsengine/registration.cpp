#include "jsengine/registration.h"

#include "infrastructure/runtime/runtimecollaborators.h"
#include "jsengine/objects/kjobjappframework.h"

HRESULT registerAppFrameWorkJsObject(KJSVariant &result, void *owner)
{
    auto *root = new KJObjAppFrameWork;
    root->SetFlags(IJSExtentionObject::ScriptOwned);
    return bindScriptObject(root, result, owner);
}

namespace {

void registerAppFrameWork()
{
    RuntimeCollaborators::instance().appFrameWorkScriptObject = registerAppFrameWorkJsObject;
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerAppFrameWork)
