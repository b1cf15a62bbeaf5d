#pragma once

#include "quorvane_global.h"
#include "tuzlite/appframework/appstartinfo.h"

#include <QMultiMap>
#include <QObject>
#include <QPointer>

class KAppObj;
class KAppRuntimeEnv;

namespace AppFrameWork {
class IKAppContainer;
}

/// An app's named event bus, a child of its runtime environment.
///
/// It also carries the framework's own reactions to the app's events. These are the oldest subscribers of their names,
/// so they run last. Those of the app's life are defined beside the bus, in kappeventshandler.cpp; the others, which
/// open dialogs and panels, in src/actions.
class QUORVANE_EXPORT KAppEventsHandler : public QObject
{
    Q_OBJECT

public:
    // kappeventshandler.cpp
    explicit KAppEventsHandler(KAppRuntimeEnv *env);

    /// Subscribes the slot \a method, named without its one QVariantMap parameter, unless it is subscribed already.
    /// False when the receiver has no such slot.
    bool registerEvent(const QString &name, QObject *receiver, const QString &method);
    /// Calls the subscribers, newest first. True when the name has ever been subscribed to.
    Q_INVOKABLE bool transferEvents(const QString &name, const QVariantMap &payload = {});
    /// The subscribers of \a name that still exist, which transferEvents() would call.
    int liveSubscribers(const QString &name) const;
    /// Makes the container's widget the parent of the dialogs that the built-in receivers open.
    void setAppContainer(AppFrameWork::IKAppContainer *container);

    static void reportStartTiming(QVariantMap &params, const QString &source, KAppObj *app, int kind);

protected slots:
    // The app's life: kappeventshandler.cpp
    void onWebClientCreated(const QVariantMap &);
    void onWebLoadFinished(const QVariantMap &);
    void onAppMainWindowReady(const QVariantMap &);
    void onRegisterAppEnv(const QVariantMap &payload);
    void onSkinChanged();

    // The title bar's menu: kappeventshandler_menu.cpp
    void onContainerEvents(const QVariantMap &payload);
    void onAboutClicked(const QVariantMap &payload);
    void onCustomerServiceClicked(const QVariantMap &payload);
    void onDeclareClicked(const QVariantMap &payload);

    // kappeventshandler_shortcut.cpp
    void onCreateLnkClicked(const QVariantMap &payload);

    // kappeventshandler_feedback.cpp
    void onFeedBackClicked(const QVariantMap &payload);
    void onReportClicked(const QVariantMap &payload);

    // The user panel: kappeventshandler_userpanel.cpp
    void onUserAvatarHover(const QVariantMap &payload);
    void onUserAvatarHover_tmx(const QVariantMap &payload);
    void onUserPanelLoginClicked(const QVariantMap &payload);
    void onAiUpgradeHover_tmx(const QVariantMap &payload);
    void onSendInfoAiUpgrade_tmx(const QVariantMap &payload);

    // Memberships and offers: kappeventshandler_pay.cpp
    void onVeltoVipClicked(const QVariantMap &payload);
    void onTembroVipClicked(const QVariantMap &payload);
    void onSuperVipClicked(const QVariantMap &payload);
    void onUpgradClicked(const QVariantMap &payload);
    void onExpireClieked(const QVariantMap &payload);
    void onVipLogoClicked(const QVariantMap &payload);
    void onUpgradClickedEx(const QVariantMap &payload);
    void onAppActionFinished(const QVariantMap &payload);

    // Retail privileges: kappeventshandler_pay.cpp
    void onRetailQueryOverage(const QVariantMap &payload);
    void onRetailRechargeClicked(const QVariantMap &payload);
    void onRetailOpenDetail(const QVariantMap &payload);

protected:
    // kappeventshandler.cpp
    /// Posts a telemetry event of the app, unless \a fields is empty.
    Q_INVOKABLE void postGeneralEvent(const QString &name, const QVariantMap &fields);

    // kappeventshandler_support.cpp
    void _jumpAction(const QVariantMap &args);
    QString generateDocID(const QStringList &paths);
    bool isExistAppLnk(const QString &name);

    // kappeventshandler_menu.cpp
    void dcCustomerActionEvent(const QVariantMap &args);

private:
    struct EventSubscription
    {
        QPointer<QObject> receiver;
        QByteArray method;
    };

    // kappeventshandler_pay.cpp
    /// Opens the pay dialog for an offer, in the app's name.
    void sell(const QVariant &position, const QString &payConfig);
    /// Shows a member the privilege page, and anybody else the offer.
    void showMembership(bool isMember, const QString &payConfig);

    QMultiMap<QString, EventSubscription> m_subscriptions;
    QPointer<QWidget> m_containerWidget;
    /// The environment, whose child this is; it outlives it.
    KAppRuntimeEnv *const m_runtimeEnv;
    const AppFrameWork::AppInfo m_appInfo;
};
