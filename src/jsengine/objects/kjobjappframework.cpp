#include "jsengine/objects/kjobjappframework.h"

#include "infrastructure/runtime/kappruntimeenv.h"
#include "jsengine/objects/kjobjappframedocumentservice.h"
#include "jsengine/objects/kjobjappframeimage.h"
#include "jsengine/objects/kjobjappframeoppanel.h"
#include "jsengine/objects/kjobjappframeworkaccount.h"
#include "jsengine/objects/kjobjappframeworkapplication.h"
#include "jsengine/objects/kjobjappframeworkcontainer.h"
#include "jsengine/objects/kjobjappframeworkdc.h"

namespace {

HRESULT handOut(IJSExtentionObject *object, quint32 flags, const JSCall &call, void *owner = nullptr)
{
    object->SetFlags(flags);
    return bindScriptObject(object, call.result, owner);
}

} // namespace

template <typename T>
HRESULT KJObjAppFrameWork::newObject(const JSCall &call)
{
    return handOut(new T, ScriptOwned, call);
}

void KJObjAppFrameWork::registerBuiltinJsObjects(JSMembers<KJObjAppFrameWork> &members)
{
    using Self = KJObjAppFrameWork;
    members.property("Application", &Self::application);
    members.property("Container", &Self::container);
    members.property("Dc", &Self::newObject<KJObjAppFrameWorkDc>);
    members.property("Account", &Self::newObject<KJObjAppFrameWorkAccount>);
    members.property("Image", &Self::newObject<KJObjAppFrameImage>);
    members.property("DocumentService", &Self::newObject<KJObjAppFrameDocumentService>);
    members.property("OpPanel", &Self::newObject<KJObjAppFrameOpPanel>);
}

HRESULT KJObjAppFrameWork::application(const JSCall &call)
{
    static const auto shared = ComPtr<IJSExtentionObject>::adopt(new KJObjAppFrameWorkApplication);
    return handOut(ComPtr(shared).detach(), ScriptOwned | Shared, call);
}

HRESULT KJObjAppFrameWork::container(const JSCall &call)
{
    KAppRuntimeEnv *app = call.app();
    return handOut(new KJObjAppFrameWorkContainer, ScriptOwned, call, app ? app->getAppContianer() : nullptr);
}
