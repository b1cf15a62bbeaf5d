#pragma once

#include "jsengine/base/kjcextendjsobj.h"

/// The script object "AppFrameWork", whose read-only properties hand out the other objects.
class KJObjAppFrameWork final : public KJCExtendJsObj<KJObjAppFrameWork>
{
public:
    static void registerMethods(JSMembers<KJObjAppFrameWork> &members) { registerBuiltinJsObjects(members); }

private:
    // The getters of the seven properties.
    HRESULT getApplication(const JSCall &call);
    HRESULT getContainer(const JSCall &call);
    HRESULT getDc(const JSCall &call);
    HRESULT getAccount(const JSCall &call);
    HRESULT getImage(const JSCall &call);
    HRESULT getDocumentService(const JSCall &call);
    HRESULT getOpPanel(const JSCall &call);

    static void registerBuiltinJsObjects(JSMembers<KJObjAppFrameWork> &members);
};
