#include "jsapi/builtin/kveyjsapi_account.h"

#include "account/accountlayer.h"
#include "tuzlite/appframework/ikaccountadapter.h"
#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/appframework/ikappmetadata.h"
#include "tuzlite/skin/kpicture.h"

#include <QBuffer>

namespace builtin {
namespace {

// Pages that take plain replies expect the name escaped once more than JSON needs.
QString escapedName(QString name)
{
    static constexpr std::pair<char, const char *> Escapes[] = {
        {'\\', R"(\\)"}, {'"', R"(\")"},  {'\b', R"(\b)"}, {'\t', R"(\t)"}, {'\n', R"(\n)"},
        {'\f', R"(\f)"}, {'\r', R"(\r)"}, {'\a', ""},      {'\v', ""},
    };
    for (const auto &[character, replacement] : Escapes)
        name.replace(QLatin1Char(character), QLatin1String(replacement));
    return name;
}

std::string pngAsBase64(const QString &imagePath)
{
    QBuffer png;
    if (const QImage picture = KPicture::read(imagePath); !picture.isNull())
        picture.save(&png, "PNG");
    return png.data().toBase64().toStdString();
}

Json::Int64 seconds(const QDateTime &time)
{
    return time.isValid() ? time.toSecsSinceEpoch() : 0;
}

/// Writes the outcome of a query, and returns whether it succeeded.
bool replyStatus(Json::Value &reply, int status)
{
    reply["result"] = status == pelacct::StatusOk;
    if (status != pelacct::StatusOk)
        reply["status"] = status;
    return status == pelacct::StatusOk;
}

} // namespace

KVeyJsApiHandle KVeyJsApi_Account::create(KVeyJsApi *root)
{
    return {new KVeyJsApi_Account(root), KVeyJsApiProfile("1_0", "builtin.account")};
}

AppFrameWork::IKAccountAdapter *KVeyJsApi_Account::account() const
{
    AppFrameWork::IKAppAdapter *app = appAdapter();
    return app ? app->getAccount() : nullptr;
}

void KVeyJsApi_Account::login(KxWebViewJSContext &context)
{
    const QVariantMap extra = parseContextArgs(context).value("extraParams").toMap();
    const QVariantMap request = extra.contains("bizSrc") ? QVariantMap{{"bizSrc", extra["bizSrc"].toString()}}
                                                         : QVariantMap{{"pos", extra["position"].toString()}};
    context.result()["result"] = account() && account()->login(request);
}

void KVeyJsApi_Account::logout(KxWebViewJSContext &context)
{
    context.result()["result"] = account() && account()->logout();
}

void KVeyJsApi_Account::getUserInfo(KxWebViewJSContext &context)
{
    Json::Value &reply = context.result();
    const bool loggedIn = account() && account()->isLogin();
    reply["result"] = loggedIn;
    reply["isLogined"] = loggedIn;
    if (!loggedIn)
        return;

    const AccountUserInfo user = fillAccountUserInfo();
    reply["userName"] = (context.isResultBase64() ? user.userName : escapedName(user.userName)).toStdString();
    reply["avatar"] = pngAsBase64(user.avatarPath);
    reply["userid"] = user.userId.toStdString();
}

void KVeyJsApi_Account::upgradeVip(KxWebViewJSContext &context)
{
    if (!account()) {
        context.result()["result"] = false;
        return;
    }
    const QVariantMap arguments = parseContextArgs(context);
    QVariantMap request;
    for (const char *key : {"position", "payconfig", "mk_key"})
        request[key] = arguments.value(key).toString();
    const AppFrameWork::IKAppMetaData *meta = appAdapter()->metaData();
    request["csource"] = meta ? meta->payCsource() : "pc_vip_" + appAdapter()->getAppInfo().appId;
    account()->upgradeVip(request);
}

void KVeyJsApi_Account::getUserMemberId(KxWebViewJSContext &context)
{
    Json::Value ids;
    for (const int id : getUserMemberIds())
        ids.append(std::to_string(id));
    Json::Value &reply = context.result();
    reply["expired"] = false;
    reply["result"] = !ids.isNull();
    reply["id"] = ids;
}

void KVeyJsApi_Account::getPurchaseInfo(KxWebViewJSContext &context)
{
    Json::Value &reply = context.result();
    MerchandiseResult purchases;
    if (!replyStatus(reply, queryMerchandises(purchases)))
        return;

    reply["server_time"] = seconds(purchases.serverTime);
    Json::Value &list = reply["merchandises"] = Json::arrayValue;
    for (const MerchandiseInfo &merchandise : qAsConst(purchases.merchandises)) {
        Json::Value &entry = list.append(Json::objectValue);
        entry["sku_key"] = merchandise.skuKey.toStdString();
        entry["type"] = merchandise.type.toStdString();
        entry["name"] = merchandise.name.toStdString();
        entry["expire_time"] = seconds(merchandise.expireTime);
    }
}

void KVeyJsApi_Account::getPrivilegeInfo(KxWebViewJSContext &context)
{
    Json::Value &reply = context.result();
    const QStringList ids = parseContextArgs(context).value("privilege_ids").toStringList();
    pelacct::PrivilegeMap privileges;
    if (!replyStatus(reply, queryPrivileges(ids, privileges, true)))
        return;

    Json::Value &members = reply["privileges"] = Json::objectValue;
    for (auto it = privileges.cbegin(); it != privileges.cend(); ++it) {
        Json::Value &entry = members[it.key().toStdString()];
        entry["value"] = Json::Int64(it->value);
        entry["consumed"] = Json::Int64(it->consumed);
        entry["cache_available"] = it->cacheAvailable;
        entry["expire_time"] = seconds(it->expireTime);
    }
}

} // namespace builtin
