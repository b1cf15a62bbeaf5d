/*
 * Offers the account layer to one app and fills in what belongs to that app from its owner.
 * Queries, checks and subscriptions pass straight through to the global functions, while signing
 * in, signing out and paying first gain the app's metadata, id or source. Paying has two routes:
 * upgradeVip() completes the parameters, tries an operation panel if the caller asked for that,
 * and otherwise opens the pay dialog. The adapter stores only its owner, so account state and
 * metadata are read afresh at each call.
 */
#include "account/kaccountadapter.h"

#include "account/accountlayer.h"
#include "infrastructure/operations/operationpanels.h"
#include "infrastructure/runtime/kappruntimeenv.h"
#include "tuzlite/appframework/ikappmetadata.h"

KAccountAdapter::KAccountAdapter(KAppRuntimeEnv *owner)
    : m_owner(owner)
{
}

// An app without metadata gives an empty string, so signing in and out go ahead without these
// values.
QString KAccountAdapter::metaString(const QString &key) const
{
    const AppFrameWork::IKAppMetaData *meta = m_owner->metaData();
    return meta ? meta->stringValue(key) : QString();
}

bool KAccountAdapter::login(const QVariantMap &params)
{
    QVariantMap request = params;
    // A given "bizSrc" wins, even an empty one; otherwise "pos" is translated into one. With
    // neither, the request goes out without a "bizSrc".
    if (params.contains("bizSrc"))
        request["bizSrc"] = params["bizSrc"].toString();
    else if (params.contains("pos"))
        request["bizSrc"] = getBizSrc(params["pos"].toString());
    // Set after the copy, so it replaces any "appName" that the caller passed.
    request["appName"] = m_owner->getAppStartInfo().appId;
    accountLogin(metaString("loginQrcode"), metaString("loginFrom"), request, true);
    // Says only that the request was passed on; the outcome arrives through the connect functions.
    return true;
}

bool KAccountAdapter::logout(const QVariantMap &)
{
    return accountLogout(metaString("loginQrcode"), metaString("loginFrom"));
}

bool KAccountAdapter::upgradeVip(const QVariantMap &params, QWidget *parent, bool paramsOnly)
{
    const QVariantMap request = payParams(params, paramsOnly);
    // The panel is tried only on request, and when it can't be shown the same completed parameters
    // go to the pay dialog. True therefore means that one of the two was asked to open, not that
    // anything was paid.
    if (params.value("VIruVididovuz_UpgradeVip_OpPanelFirst").toBool() && showUpgradePanel(request, parent))
        return true;
    const AppFrameWork::AppInfo &app = m_owner->getAppInfo();
    openPayDialog(app.appId, app.src, request, parent ? parent : m_owner->containerWidget());
    return true;
}

QVariantMap KAccountAdapter::payParams(const QVariantMap &params, bool paramsOnly)
{
    QVariantMap completed = params;
    // An empty result leaves the map as it was, so no empty entry is added for a value that nobody
    // supplied.
    if (const QString source = csource(params); !source.isEmpty())
        completed["csource"] = source;
    if (const QString config = payconfig(params, paramsOnly); !config.isEmpty())
        completed["payconfig"] = config;
    return completed;
}

// Presence decides, not content: a caller that passes an empty "csource" keeps it empty instead of
// getting the app's.
QString KAccountAdapter::csource(const QVariantMap &params)
{
    const AppFrameWork::IKAppMetaData *meta = m_owner->metaData();
    return params.contains("csource") || !meta ? params.value("csource").toString() : meta->payCsource();
}

// With paramsOnly the app's own payconfig is left out; csource() has no such switch and still
// falls back to the metadata.
QString KAccountAdapter::payconfig(const QVariantMap &params, bool paramsOnly)
{
    const AppFrameWork::IKAppMetaData *meta = m_owner->metaData();
    return paramsOnly || params.contains("payconfig") || !meta ? params.value("payconfig").toString()
                                                               : meta->payConfig();
}

AccountUserInfo KAccountAdapter::getUserInfo()
{
    return ::fillAccountUserInfo();
}

QString KAccountAdapter::sessionId()
{
    return ::getAccountSessionId();
}

bool KAccountAdapter::isVeltoVip()
{
    // The leading :: matters here and in the other methods that share their name with a global
    // function: without it the method would call itself without end.
    return ::isVeltoVip();
}

bool KAccountAdapter::isTembroVip()
{
    return ::isTembroVip();
}

bool KAccountAdapter::isSuperVip()
{
    return ::isSuperVip();
}

bool KAccountAdapter::isAnyVip()
{
    return ::isAnyVip();
}

QVector<int> KAccountAdapter::getMemberIds()
{
    return ::getUserMemberIds();
}

bool KAccountAdapter::isLogin()
{
    return ::isAccountLoggedIn();
}

QString KAccountAdapter::getBizSrc(const QString &position)
{
    return m_owner->getBizSrc(position);
}

bool KAccountAdapter::requestPartnerUsable(const QString &partnerName, const QString &, const QString &,
                                           QObject *receiver, const QString &handler)
{
    return ::requestPartnerUsable(partnerName, receiver, handler);
}

qint64 KAccountAdapter::passThroughValue()
{
    return ::passThroughValue();
}

bool KAccountAdapter::callAccountServiceWithSource()
{
    return ::callAccountServiceWithSource();
}

bool KAccountAdapter::connectUserStatusChanged(QObject *receiver, const QString &member)
{
    // The converted text lives only until this statement ends, so the pointer is good for the
    // duration of the call and no longer. The same holds for the other subscriptions that take a
    // QString.
    return ::connectUserStatusChanged(receiver, qUtf8Printable(member));
}

bool KAccountAdapter::connectUserInfoChanged(QObject *receiver, const QString &member)
{
    return ::connectUserInfoChanged(receiver, qUtf8Printable(member));
}

bool KAccountAdapter::connectLoggedOut(QObject *receiver, const QString &member)
{
    return ::connectLoggedOut(receiver, qUtf8Printable(member));
}

bool KAccountAdapter::connectLoginCancel(QObject *receiver, const QString &member)
{
    return ::connectLoginCancel(receiver, qUtf8Printable(member));
}

bool KAccountAdapter::connectLoggedIn(QObject *receiver, const QString &member)
{
    return ::connectLoggedIn(receiver, qUtf8Printable(member));
}

bool KAccountAdapter::connectSwitching(QObject *receiver, const QString &member)
{
    return ::connectSwitching(receiver, qUtf8Printable(member));
}

bool KAccountAdapter::connectPrivilegeInfoChanged(QObject *receiver, const char *member)
{
    return ::connectPrivilegeInfoChanged(receiver, member);
}

bool KAccountAdapter::connectPrivilegeStatusChanged(QObject *receiver, const char *member)
{
    return ::connectPrivilegeStatusChanged(receiver, member);
}

int KAccountAdapter::queryPrivileges(const QStringList &ids, pelacct::PrivilegeMap &privileges)
{
    // The last argument is the refresh flag, so users of the adapter can't force a refresh.
    return ::queryPrivileges(ids, privileges, false);
}

int KAccountAdapter::queryPrivilegesAsync(const QStringList &ids, QObject *receiver,
                                          pelacct::PrivilegeCallback callback)
{
    return ::queryPrivilegesAsync(ids, receiver, std::move(callback));
}

int KAccountAdapter::forwardPrivilegeRequest(const QString &id, qint64 amount, const QString &reason)
{
    return ::forwardPrivilegeRequest(id, amount, reason);
}

int KAccountAdapter::queryMerchandises(MerchandiseResult &result)
{
    return ::queryMerchandises(result);
}

QString KAccountAdapter::reservedText()
{
    return {};
}

bool KAccountAdapter::connectReserved(QObject *, const QString &)
{
    return true;
}

bool KAccountAdapter::reservedSwitch()
{
    return false;
}

// Returns false with nothing shown when the configuration has no "paycode" or no panel manager can
// be had; upgradeVip() then turns to the pay dialog.
bool KAccountAdapter::showUpgradePanel(const QVariantMap &payParams, QWidget *parent)
{
    const QVariantMap config = m_owner ? operationPanelConfig(*m_owner) : QVariantMap();
    const QString code = config.value("paycode").toString();
    // The manager is resolved only when there is a code to show.
    AppOperationPanelMgr *panels = code.isEmpty() ? nullptr : resolveOperationPanelMgr();
    if (!panels)
        return false;

    OperationPanelRequest request = operationPanelRequest(*m_owner, code);
    request.tipTime = OperationPanelRequest::PayTip;
    // Without a parent the request keeps the one that it came with.
    if (parent)
        request.parent = parent;
    const auto text = [&](const char *key) { return payParams.value(key).toString(); };
    const QString component = text("component");
    // An empty component is replaced by the request's own source; the other three texts are passed
    // on even when empty.
    request.payInfo = {text("position"), component.isEmpty() ? request.src : component, text("payconfig"),
                       text("csource")};
    // A missing or non-numeric version reads as 0 and adds no filter, while 1 or more is passed
    // on.
    if (const int version = config.value("oppanel_version").toInt(); version >= 1)
        request.corvixFilter.insert("oppanel_version", version);

    panels->showPanel(request);
    return true;
}
