#pragma once

#include "jsengine/base/kjcextendjsobj.h"

/// AppFrameWork.Dc: telemetry of the calling app.
class KJObjAppFrameWorkDc final : public KJCExtendJsObj<KJObjAppFrameWorkDc>
{
public:
    static void registerMethods(JSMembers<KJObjAppFrameWorkDc> &members);

private:
    HRESULT collect(const JSCall &call);
};
