/*
 * Maps a message number to one of three invokable methods, which make hover cards for a widget or
 * open the upgrade window. Invoke finds the method's name in a table and lets Qt's meta-object
 * system make the call. A card is a child of its anchor and is found there again, so repeated
 * requests reuse it. A click on its button comes back as the activated signal, which leads on to
 * the cloud service or to upgrade.
 */
#include "tuzlite/operations/koperationstrategyproxy.h"

#include "tuzlite/account/kcloudsvrproxy.h"
#include "tuzlite/account/kdomainmgr.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "tuzlite/operations/khovercard.h"

#include <QUrl>

namespace {

// The names are looked up at run time, so a method that is renamed must be renamed here too; the
// compiler does not notice a mismatch.
constexpr struct
{
    int type;
    const char *method;
} Messages[] = {
    {KOperationStrategyProxy::UserCenterPopup, "userCenterPopup"},
    {KOperationStrategyProxy::AiUpgradePopup, "aiUpgradePopup"},
    {KOperationStrategyProxy::Upgrade, "upgrade"},
};

KCloudSvrProxy *cloudService()
{
    KCoreApplication *application = KCoreApplication::instance();
    return application ? application->cloudSvrProxy() : nullptr;
}

// Finds a card of either kind, so an anchor serves one kind only.
KHoverCard *cardOf(const QWidget *anchor)
{
    return anchor->findChild<KHoverCard *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

bool KOperationStrategyProxy::Invoke(int messageType, QGenericReturnArgument result, QGenericArgument anchor,
                                     QGenericArgument request)
{
    for (const auto &message : Messages) {
        // A direct connection runs the method before this returns, so the result is filled in by
        // then.
        if (message.type == messageType)
            return QMetaObject::invokeMethod(this, message.method, Qt::DirectConnection, result, anchor, request);
    }
    return false;
}

QWidget *KOperationStrategyProxy::userCenterPopup(QWidget *anchor, const QVariantMap &request)
{
    KCloudSvrProxy *cloud = cloudService();
    if (!anchor || !cloud)
        return nullptr;

    KHoverCard *card = cardOf(anchor);
    if (!card) {
        card = new KHoverCard(anchor, KHoverCard::Placement::ByCaller);
        // Connected once, when the card is made. The login state and "detailSource" are read at
        // the click, so both may change after that.
        connect(card, &KHoverCard::activated, cloud, [cloud, card, from = request.value("from").toString()] {
            if (cloud->isLogined())
                cloud->asyncCall("openRedirect", {KDomainMgr::serviceUrl("vip", "/center_page/user_index")});
            else
                cloud->login("from:" + from + card->property("detailSource").toString());
        });
    }

    // Done on every request, because the user may have signed in or out since the card was made.
    if (cloud->isLogined()) {
        KBramoIpcLoginCache user;
        cloud->getUserLoginInfo(user);
        card->setContent(user.userName, tr("Manage your profile, membership and devices."), tr("User Center"));
    } else {
        card->setContent(tr("You are not signed in"), tr("Sign in to use your membership and cloud space."),
                         tr("Sign In"));
    }
    return card;
}

QWidget *KOperationStrategyProxy::aiUpgradePopup(QWidget *anchor, const QVariantMap &request)
{
    if (!anchor)
        return nullptr;
    if (KHoverCard *card = cardOf(anchor))
        return card;

    auto *card = new KHoverCard(anchor, KHoverCard::Placement::BelowAnchor);
    card->setContent(tr("Do more with AI"), tr("Draft, summarise and translate in every app."), tr("Upgrade Now"));
    // The position is percent-encoded so that it stays one field: "a&b" becomes "a%26b".
    const QString csource =
        request.value("from").toString() + "&position=" + QUrl::toPercentEncoding(request.value("position").toString());
    connect(card, &KHoverCard::activated, this, [this, anchor, csource] { upgrade(anchor, {{"csource", csource}}); });
    return card;
}

int KOperationStrategyProxy::upgrade(QWidget *anchor, const QVariantMap &request)
{
    KCloudSvrProxy *cloud = cloudService();
    if (!cloud)
        return 1;
    // Unlike the pop-ups, this works without an anchor; the window then gets no parent.
    cloud->showUpgradeVip(request.value("csource").toString(), QString(), false, anchor ? anchor->window() : nullptr);
    return 0;
}
