#include "jsengine/objects/kjobjappframeoppanel.h"

#include "infrastructure/operations/operationpanels.h"
#include "jsengine/tasks/scriptreplies.h"
#include "tuzlite/script/kjsapiutil.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

/// The widget whose native window is \a handle, or else that of the nearest ancestor window that has one; null when
/// there is none.
QWidget *findWidgetForHwnd(WId handle)
{
    if (QWidget *widget = QWidget::find(handle))
        return widget;
    for (const QWindow *window : QGuiApplication::allWindows()) {
        // winId() would create the native window of one that has none yet.
        if (window->handle() && window->winId() == handle && window->parent())
            return findWidgetForHwnd(window->parent()->winId());
    }
    return nullptr;
}

QWidget *pageWidget(const JSContextEnv &context)
{
    const IJSBrowser *browser = tuzlite::GetTUZJSCore()->browserById(context.browserId);
    return browser ? findWidgetForHwnd(browser->nativeWindow()) : nullptr;
}

void readOptionalKeys(const QVariantMap &options, OperationPanelRequest &request)
{
    const auto text = [&](const char *key) { return options.value(key).toString(); };
    request.corvixFilter = options.value("corvixFilter").toMap();
    request.appId = text("appid");
    request.src = text("src");
    request.funcName = text("funcName");
    request.payInfo = {text("payPosition"), text("component"), text("payConfig"), text("csource")};
    for (const char *key : {"textReplaceMap", "extraCollectInfo"}) {
        if (const QVariant value = options.value(key); value.userType() == QMetaType::QVariantMap)
            request.extraParams.insert(key, value);
    }
}

} // namespace

void KJObjAppFrameOpPanel::registerMethods(JSMembers<KJObjAppFrameOpPanel> &members)
{
    members.method("showPanel", &KJObjAppFrameOpPanel::showPanel, {{VT_VARIANT}, {VT_UNKNOWN}}, VT_CORE_JSON);
}

HRESULT KJObjAppFrameOpPanel::showPanel(const JSCall &call)
{
    static const QMap<QString, int> tipTimes{
        {"default", OperationPanelRequest::DefaultTip},
        {"pay", OperationPanelRequest::PayTip},
    };

    if (call.arguments.count() < 2)
        return call.refuse("invalid arguments");
    const auto options = call.arguments[0].query<IJSONValue>();
    if (!options)
        return call.refuse(Refusal::NoJsonObject);

    OperationPanelRequest request;
    request.channelCode = options->GetString("channelCode");
    if (request.channelCode.isEmpty())
        return call.refuse("empty channel code");
    const QString tipTime = options->GetString("tipTime");
    if (tipTime.isEmpty())
        return call.refuse("empty tip time");
    if (!tipTimes.contains(tipTime))
        return call.refuse("invalid tip time");
    request.tipTime = tipTimes.value(tipTime);
    request.modal = options->GetBool("modal", true);
    request.parent = pageWidget(call.context);
    if (!request.parent)
        return call.refuse("cannot find web widget");
    readOptionalKeys(KJSApiUtil::v8JsonValueToQVariantMap(options.get()), request);

    AppOperationPanelMgr *manager = resolveOperationPanelMgr();
    if (!manager)
        return call.refuse("emtpy app panel mgr");
    const auto function = call.arguments[1].query<IJSFunction>();
    if (!function)
        return call.refuse("no callback");
    request.owner = request.parent.data();
    request.onResponse = [function](const QString &channelCode, int result) {
        replyPanelResult(function.get(), channelCode, result);
    };
    manager->showPanel(request);
    KJSApiUtil::setRetVal(call.result, true, {});
    return S_OK;
}
