#pragma once

#include "jsengine/base/kjcextendjsobj.h"

/// The script object "AppFrameWork", whose read-only properties hand out the other objects.
class KJObjAppFrameWork final : public KJCExtendJsObj<KJObjAppFrameWork>
{
public:
    static void registerMethods(JSMembers<KJObjAppFrameWork> &members) { registerBuiltinJsObjects(members); }

private:
    HRESULT application(const JSCall &call);
    HRESULT container(const JSCall &call);
    template <typename T>
    HRESULT newObject(const JSCall &call);

    static void registerBuiltinJsObjects(JSMembers<KJObjAppFrameWork> &members);
};
