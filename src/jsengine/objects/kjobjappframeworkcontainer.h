#pragma once

#include "jsengine/base/kjcextendjseventobj.h"

#include <QPointer>
#include <QWidget>

namespace AppFrameWork {
class IKAppContainer;
}

/// AppFrameWork.Container: the app's window. Its owner is the container that the app had when the property was read.
class KJObjAppFrameWorkContainer final : public KJCExtendJsEventObj<KJObjAppFrameWorkContainer>
{
public:
    static void registerOwnMethods(JSMembers<KJObjAppFrameWorkContainer> &members);

    void OnOwnerAttached() override;

private:
    HRESULT setMainWndTitle(const JSCall &call);
    HRESULT switchWebView(const JSCall &call);
    HRESULT setFixedWidth(const JSCall &call);
    HRESULT setMaximumWidth(const JSCall &call);
    HRESULT setMinimumWidth(const JSCall &call);
    HRESULT setFixedSize(const JSCall &call);
    HRESULT setDragRect(const JSCall &call);
    HRESULT switchSkin(const JSCall &call);
    HRESULT sendEvent(const JSCall &call);

    HRESULT setWidth(const JSCall &call, void (AppFrameWork::IKAppContainer::*apply)(int));
    /// Null once it has gone.
    AppFrameWork::IKAppContainer *container();

    QPointer<QWidget> m_containerWidget;
};
