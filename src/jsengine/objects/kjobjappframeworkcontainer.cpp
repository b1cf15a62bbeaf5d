#include "jsengine/objects/kjobjappframeworkcontainer.h"

#include "infrastructure/runtime/kappruntimeenv.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/skin/kveyskin.h"
#include "tuzlite/appframework/ikappcontainer.h"
#include "tuzlite/appframework/ikbrowserdelegate.h"
#include "tuzlite/script/ijsonvalue.h"
#include "tuzlite/ui/klitestyle.h"

using AppFrameWork::IKAppContainer;

namespace {

const char NoContainer[] = "get container failed";

// Larger than any screen, and small enough for the window system to back with pixels.
constexpr qreal MaxLength = 8192;

/// A length of the page's, in pixels: scaled unless the call's second argument says false.
int toPixels(int length, const JSCall &call)
{
    return int(qMin(call.flag(1) ? KLiteStyle::dpiScaled(qreal(length)) : length, MaxLength));
}

/// The size in the first argument. When it is not valid the call has been refused.
std::optional<QSize> sizeOrRefuse(const JSCall &call)
{
    const auto json = call.arguments[0].query<IJSONValue>();
    if (!json) {
        call.refuse(Refusal::NoJsonObject);
        return {};
    }
    const QSize size(json->GetInt("width", -1), json->GetInt("height", -1));
    if (!size.isEmpty())
        return size;
    call.fail(size.width() <= 0 ? "invalid width" : "invalid height");
    return {};
}

/// The call's only argument. When that is empty, or not alone, the call has been refused.
QString onlyTextOrRefuse(const JSCall &call, const QString &whenEmpty)
{
    const bool alone = call.arguments.count() == 1;
    const QString text = alone ? call.text() : QString();
    if (text.isEmpty())
        call.refuse(alone ? whenEmpty : Refusal::InvalidOptions);
    return text;
}

IKAppContainer *currentContainer(const JSCall &call)
{
    KAppRuntimeEnv *app = call.app();
    return app ? app->getAppContianer() : nullptr;
}

} // namespace

void KJObjAppFrameWorkContainer::registerOwnMethods(JSMembers<KJObjAppFrameWorkContainer> &members)
{
    using Self = KJObjAppFrameWorkContainer;
    const JSArgDesc width{VT_I4, "width"};
    const JSArgDesc size{VT_CORE_JSON, "{}"};
    const JSArgDesc dpiScale{VT_BOOL, "dpiScale", JSArgMode::Optional};
    members.method("setMainWndTitle", &Self::setMainWndTitle, {{VT_BSTR, "title"}});
    members.method("switchWebView", &Self::switchWebView);
    members.method("setFixedWidth", &Self::setFixedWidth, {width, dpiScale}, VT_CORE_JSON);
    members.method("setMaximumWidth", &Self::setMaximumWidth, {width, dpiScale}, VT_CORE_JSON);
    members.method("setMinimumWidth", &Self::setMinimumWidth, {width, dpiScale}, VT_CORE_JSON);
    members.method("setFixedSize", &Self::setFixedSize, {size, dpiScale}, VT_CORE_JSON);
    members.method("setDragRect", &Self::setDragRect, {size});
    members.method("switchSkin", &Self::switchSkin, {{VT_BSTR, "skin"}});
    members.method("sendEvent", &Self::sendEvent, {{VT_BSTR, "event"}});
}

void KJObjAppFrameWorkContainer::OnOwnerAttached()
{
    auto *owner = static_cast<IKAppContainer *>(GetOwner());
    m_containerWidget = owner ? owner->getWidget() : nullptr;
}

IKAppContainer *KJObjAppFrameWorkContainer::container()
{
    return m_containerWidget ? static_cast<IKAppContainer *>(GetOwner()) : nullptr;
}

HRESULT KJObjAppFrameWorkContainer::setMainWndTitle(const JSCall &call)
{
    const QString title = onlyTextOrRefuse(call, "title is empty");
    if (title.isEmpty())
        return S_FALSE;
    IKAppContainer *current = currentContainer(call);
    if (!current)
        return call.refuse(Refusal::NoApp);
    current->setTitle(title);
    return S_OK;
}

HRESULT KJObjAppFrameWorkContainer::switchWebView(const JSCall &call)
{
    IKAppContainer *current = currentContainer(call);
    if (!current)
        return call.refuse(Refusal::NoApp);
    current->switchWebView();
    return S_OK;
}

HRESULT KJObjAppFrameWorkContainer::setFixedWidth(const JSCall &call)
{
    return setWidth(call, &IKAppContainer::setFixedWidth);
}

HRESULT KJObjAppFrameWorkContainer::setMaximumWidth(const JSCall &call)
{
    return setWidth(call, &IKAppContainer::setMaximumWidth);
}

HRESULT KJObjAppFrameWorkContainer::setMinimumWidth(const JSCall &call)
{
    return setWidth(call, &IKAppContainer::setMinimumWidth);
}

HRESULT KJObjAppFrameWorkContainer::setWidth(const JSCall &call, void (IKAppContainer::*apply)(int))
{
    KJSVariant width = call.arguments[0];
    if (FAILED(width.changeType(VT_I4)) || width.lVal <= 0)
        return call.fail("invalid width value");
    if (!container())
        return call.fail(NoContainer);
    (container()->*apply)(toPixels(width.lVal, call));
    return call.succeed();
}

HRESULT KJObjAppFrameWorkContainer::setFixedSize(const JSCall &call)
{
    const auto size = sizeOrRefuse(call);
    if (!size)
        return S_FALSE;
    if (!container())
        return call.fail(NoContainer);
    container()->setFixedSize({toPixels(size->width(), call), toPixels(size->height(), call)});
    return call.succeed();
}

HRESULT KJObjAppFrameWorkContainer::setDragRect(const JSCall &call)
{
    const auto size = sizeOrRefuse(call);
    if (!size)
        return S_FALSE;
    KAppRuntimeEnv *app = call.app();
    if (!app)
        return call.fail(NoContainer);
    if (AppFrameWork::IKBrowserDelegate *delegate = app->browserDelegate())
        delegate->setDragArea({QPoint(), *size});
    return S_OK;
}

HRESULT KJObjAppFrameWorkContainer::switchSkin(const JSCall &call)
{
    const QString name = onlyTextOrRefuse(call, "skinName is empty");
    if (name.isEmpty())
        return S_FALSE;
    KVeySkin *skin = KFrameworkEnv::instance().getSkin();
    if (!skin)
        return call.refuse("skin is null");
    // Forced, so that a page asking for the current skin has it applied again and hears that it was. The skin is
    // the framework's, shared by every app: the calling app's own skin permission does not gate it.
    constexpr bool AddToHistory = true;
    constexpr bool Force = true;
    call.result = KJSVariant(skin->switchSkin(name, AddToHistory, Force));
    return S_OK;
}

HRESULT KJObjAppFrameWorkContainer::sendEvent(const JSCall &call)
{
    const QString name = onlyTextOrRefuse(call, "eventName is empty");
    if (name.isEmpty())
        return S_FALSE;
    KAppRuntimeEnv *app = call.app();
    if (!app)
        return call.refuse("app runtime env is null");
    emit app->sendContainerEvent(name);
    return S_OK;
}
