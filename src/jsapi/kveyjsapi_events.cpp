// Part of KVeyJsApi: what happens to the app, the account and the web view, as page events.

#include "jsapi/kveyjsapi_p.h"

#include "account/accountlayer.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/util/jsonhelper.h"

#include <QJsonObject>

#include <json/writer.h>

namespace {

struct Subscription
{
    const char *event;
    const char *slot;
};

constexpr Subscription Subscriptions[] = {
    {AppEvent::SkinChanged, "onSkinChanged"},         {AppEvent::SecondInstance, "onSecondInstance"},
    {AppEvent::ActionClicked, "onActionClicked"},     {AppEvent::MenuClicked, "onMenuClicked"},
    {AppEvent::WebAppNewRoute, "onAppNewRoute"},      {AppEvent::ContainerActived, "onAppActived"},
    {PageEvent::DocumentActive, "onDocumentActived"}, {PageEvent::PanelActive, "onPanelActived"},
    {AppEvent::ContainerDeActived, "onAppDeActived"}, {AppEvent::ApplePayFinished, "onApplePayFinished"},
};

} // namespace

void KVeyJsApi::subscribe()
{
    connectUserStatusChanged(this, SLOT(onUserStatusChange()));
    connectUserInfoChanged(this, SLOT(onUserStatusChange()));
    connectPrivilegeInfoChanged(this, SLOT(onPrivilegeInfoChange()));
    connectUserInfoChanged(this, SLOT(onUserInfoChanged()));
    connectUpgradWndEnject(this, SLOT(onUpgradeEnject()));

    if (AppFrameWork::IKAppAdapter *app = getAppAdapter()) {
        for (const auto &[event, slot] : Subscriptions)
            app->registEventsHandler(event, this, slot);
    }
    if (d->container)
        connect(d->container, &KxWebViewContainer::dragEnter, this, &KVeyJsApi::onDragFileAccept);
}

void KVeyJsApi::onSkinChanged(const QVariantMap &args)
{
    broadcastEvent(PageEvent::SkinChanged, JsonHelper::convertQJsonToString({{"skin", args["name"].toString()}}));
}

void KVeyJsApi::onSecondInstance(const QVariantMap &args)
{
    broadcastEvent(PageEvent::SecondInstance, args["args"].toString());
}

void KVeyJsApi::onActionClicked(const QVariantMap &args)
{
    broadcastEvent(PageEvent::CustomAction, args["name"].toString());
}

void KVeyJsApi::onMenuClicked(const QVariantMap &args)
{
    broadcastEvent(PageEvent::CustomMenu, args["name"].toString());
}

void KVeyJsApi::onAppNewRoute(const QVariantMap &args)
{
    broadcastEvent(PageEvent::AppRoute, args["args"].toString());
}

void KVeyJsApi::onAppActived(const QVariantMap &args)
{
    broadcastEvent(PageEvent::AppActived, args["args"].toString());
}

void KVeyJsApi::onAppDeActived(const QVariantMap &args)
{
    broadcastEvent(PageEvent::AppDeactived, args["args"].toString());
}

void KVeyJsApi::onDocumentActived(const QVariantMap &args)
{
    broadcastEvent(PageEvent::DocumentActive, args["activeDoc"].toString());
}

void KVeyJsApi::onPanelActived(const QVariantMap &args)
{
    broadcastEvent(PageEvent::PanelActive, JsonHelper::convertQJsonToString({{"show", args["isActive"].toBool()}}));
}

void KVeyJsApi::onApplePayFinished(const QVariantMap &args)
{
    QJsonObject payload;
    if (args.contains("result"))
        payload["result"] = args["result"].toBool();
    if (args.contains("reason"))
        payload["reason"] = args["reason"].toString();
    broadcastEvent(PageEvent::ApplePayFinished, JsonHelper::convertQJsonToString(payload));
}

void KVeyJsApi::onDragFileAccept(const QStringList &files)
{
    Json::Value paths;
    for (const QString &file : files)
        paths.append(file.toStdString());
    broadcastEvent(PageEvent::DragEnter,
                   QString::fromStdString(Json::writeString(Json::StreamWriterBuilder(), paths)) + '\n');
}

void KVeyJsApi::onUserStatusChange()
{
    if (property(DisableLoginBroadcast).toBool())
        return;
    broadcastEvent(isAccountLoggedIn() ? PageEvent::Login : PageEvent::Logout,
                   JsonHelper::convertQJsonToString({{"code", 0}}));
}

void KVeyJsApi::onPrivilegeInfoChange()
{
    broadcastEvent(PageEvent::PrivilegeChanged, {});
}

void KVeyJsApi::onUserInfoChanged()
{
    broadcastEvent(PageEvent::UserInfoChanged, {});
}

void KVeyJsApi::onUpgradeEnject()
{
    broadcastEvent(PageEvent::UpgradEnject, {});
}

void KVeyJsApi::onMemberInfoChanged()
{
    broadcastEvent(PageEvent::MemberChanged, {});
}
