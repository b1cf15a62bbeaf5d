#pragma once

#include "jsengine/base/kjcextendjsobj.h"

/// AppFrameWork.OpPanel: shows an operation panel over the calling page.
class KJObjAppFrameOpPanel final : public KJCExtendJsObj<KJObjAppFrameOpPanel>
{
public:
    static void registerMethods(JSMembers<KJObjAppFrameOpPanel> &members);

private:
    HRESULT showPanel(const JSCall &call);
};
