#pragma once

#include "jsengine/base/kjcextendjseventobj.h"

/// AppFrameWork.Application: the launch, the configuration and the events of the calling app. One object serves the
/// process.
class KJObjAppFrameWorkApplication final : public KJCExtendJsEventObj<KJObjAppFrameWorkApplication>
{
public:
    static void registerOwnMethods(JSMembers<KJObjAppFrameWorkApplication> &members);

private:
    HRESULT appStartInfo(const JSCall &call);
    HRESULT quit(const JSCall &call);
    HRESULT transferEvent(const JSCall &call);
    HRESULT broadcastEvent(const JSCall &call);
    HRESULT addAppEventListener(const JSCall &call);
    HRESULT removeAppEventListener(const JSCall &call);
    HRESULT getAppConfig(const JSCall &call);
    HRESULT getBizSrc(const JSCall &call);
    HRESULT getAppInstanceCount(const JSCall &call);
};
