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

/// A new object for every read, which the script owns.
template <typename T>
HRESULT handOutNew(const JSCall &call)
{
    return handOut(new T, IJSExtentionObject::ScriptOwned, call);
}

} // namespace

void KJObjAppFrameWork::registerBuiltinJsObjects(JSMembers<KJObjAppFrameWork> &members)
{
    using Self = KJObjAppFrameWork;
    members.property("Application", &Self::getApplication);
    members.property("Container", &Self::getContainer);
    members.property("Dc", &Self::getDc);
    members.property("Account", &Self::getAccount);
    members.property("Image", &Self::getImage);
    members.property("DocumentService", &Self::getDocumentService);
    members.property("OpPanel", &Self::getOpPanel);
}

HRESULT KJObjAppFrameWork::getApplication(const JSCall &call)
{
    static const auto shared = ComPtr<IJSExtentionObject>::adopt(new KJObjAppFrameWorkApplication);
    return handOut(ComPtr(shared).detach(), ScriptOwned | Shared, call);
}

HRESULT KJObjAppFrameWork::getContainer(const JSCall &call)
{
    KAppRuntimeEnv *app = call.app();
    return handOut(new KJObjAppFrameWorkContainer, ScriptOwned, call, app ? app->getAppContianer() : nullptr);
}

HRESULT KJObjAppFrameWork::getDc(const JSCall &call)
{
    return handOutNew<KJObjAppFrameWorkDc>(call);
}

HRESULT KJObjAppFrameWork::getAccount(const JSCall &call)
{
    return handOutNew<KJObjAppFrameWorkAccount>(call);
}

HRESULT KJObjAppFrameWork::getImage(const JSCall &call)
{
    return handOutNew<KJObjAppFrameImage>(call);
}

HRESULT KJObjAppFrameWork::getDocumentService(const JSCall &call)
{
    return handOutNew<KJObjAppFrameDocumentService>(call);
}

HRESULT KJObjAppFrameWork::getOpPanel(const JSCall &call)
{
    return handOutNew<KJObjAppFrameOpPanel>(call);
}
