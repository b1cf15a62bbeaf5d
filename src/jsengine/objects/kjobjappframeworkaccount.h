#pragma once

#include "jsengine/base/kjcextendjsobj.h"

/// AppFrameWork.Account: the VIP upgrade and the account diagnosis.
class KJObjAppFrameWorkAccount final : public KJCExtendJsObj<KJObjAppFrameWorkAccount>
{
public:
    static void registerMethods(JSMembers<KJObjAppFrameWorkAccount> &members);

private:
    HRESULT upgradeVip(const JSCall &call);
    HRESULT showAccountDialgnose(const JSCall &call);
};
