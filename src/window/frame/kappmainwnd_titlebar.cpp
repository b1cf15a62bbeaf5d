// Part of KAppMainWnd: how it fills its title bar from the app's metadata, and what it makes of the clicks there.

#include "window/frame/kappmainwnd.h"
#include "window/titlebar/ktitlebar.h"

#include "infrastructure/operations/toolbox.h"
#include "tuzlite/appframework/eventnames.h"
#include "tuzlite/appframework/ikaccountadapter.h"
#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/appframework/ikappmetadata.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "vorn/config/cmvx.h"
#include "vorn/config/product.h"
#include "window/titlebar/kapptitlebar.h"
#include "window/titlebar/ktitlebarcontents.h"

using namespace AppFrameWork;
using vorn::gatewise::isEntryNeedHide;

// Needs a title bar, for which onPluginInitFinished() has tested. It does its work once per
// window, because connecting the signals again would make each click count twice.
void KAppMainWnd::buildTitlebar(const IKAppMetaData &metaData)
{
    // Reloading the app finishes its initialisation once more.
    if (std::exchange(m_titlebarBuilt, true))
        return;

    KAppTitlebar *bar = appTitlebar();
    const KTitlebarContents contents(bar, metaData.data());
    contents.applyIcon();
    contents.applyButtonSwitches();

    // Queued: an item may run a dialog during which the app ends, and QMenu does not survive being deleted mid-click.
    connect(bar, &KTitlebar::MenuItemClick, this, &KAppMainWnd::onMenuItemClicked, Qt::QueuedConnection);
    connect(bar, &KTitlebar::ActionClicked, this, &KAppMainWnd::onActionClicked);
    // onCustomActionClick() has two overloads, so the one meant must be picked explicitly: this
    // one gets the name from the signal, the other finds it through sender().
    connect(bar, &KTitlebar::CustomActionClicked, this, qOverload<const QString &>(&KAppMainWnd::onCustomActionClick));
    connect(bar, &KTitlebar::UpgradeVip, this, &KAppMainWnd::onUpgradeVip);
    connect(bar, &KTitlebar::AiUpgradeHover_tmx, this, &KAppMainWnd::onAiUpgradeHover_tmx);
    connect(bar, &KTitlebar::ShowAiUpgrade_tmx, this, &KAppMainWnd::onShowAiUpgrade_tmx);

    // The switch is looked up per app: for the id "abc" the key is "app/abc/title_menu".
    if (!isEntryNeedHide(QString("app/%1/title_menu").arg(appId())))
        bar->initMenu(metaData.data());
    addAccountWidget(metaData);

    // Null means that no feedback button was added, so there is nothing to connect.
    if (const KLiteButton *button = contents.addFeedbackButton())
        connect(button, &KLiteButton::clicked, this, &KAppMainWnd::onFeedBackClicked);
    for (const KLiteButton *button : contents.addCustomActionButtons())
        connect(button, &KLiteButton::clicked, this, qOverload<>(&KAppMainWnd::onCustomActionClick));
    contents.addTitleWidgets();
    contents.addSubtitle();

    applyResizeSettings(metaData);
    publish(AppEvent::AppMainWindowReady);
}

// The account widget is left out if the switch for this app, the app's own metadata or the switch
// for the whole panel says so. Metadata without the key counts as a yes.
void KAppMainWnd::addAccountWidget(const IKAppMetaData &metaData)
{
    const QString key = vorn::cmvx::isTmxVersion() ? "userCenter_tmx" : "userCenter";
    if (isEntryNeedHide(QString("entry/appwindow_titlebar_usercenter/%1").arg(appId()))
        || !metaData.data().value(key, true).toBool() || isEntryNeedHide("app/quorvane/KUserInfoPanel")) {
        return;
    }
    QWidget *widget = m_env->requestWidget("KTitlebarUserWidget", appTitlebar());
    // In a narrow window the account's widget gives way before the app's icon and title do.
    if (widget)
        widget->setProperty(KTitlebar::GivesWayProperty, true);
    appTitlebar()->addWidgetEx(widget, {{"withSeparator", true}});
}

void KAppMainWnd::onMenuItemClicked(const QString &event, const QString &name)
{
    // The item may open a dialog, during which the window can go.
    const QPointer<KAppMainWnd> alive(this);
    publish(AppEvent::ContainerEvent, {{"event", event}, {"name", name}});
    // report() reads m_env, a member, so it must not be called on a window that was deleted during
    // the event.
    if (alive)
        report("vas_vortal_assistmenu", {{"name", name}, {"action", "clicked"}});
}

// For actions that arrive by name alone; unlike the overload below, it has no button whose
// position could be sent along.
void KAppMainWnd::onCustomActionClick(const QString &name)
{
    publish(AppEvent::ContainerEvent, {{"event", AppEvent::ActionClicked}, {"name", name}});
}

// One slot for all custom buttons: sender() tells which was clicked and its property "coll_name"
// names the action. In a plain call, outside a signal, sender() is null and nothing is published.
void KAppMainWnd::onCustomActionClick()
{
    const QObject *source = sender();
    if (!source)
        return;
    QVariantMap args{{"event", AppEvent::ActionClicked}, {"name", source->property("coll_name").toString()}};
    // The position is the button's lower left corner in window coordinates. For a button 32 pixels
    // high at (100, 10) it is (100, 41), since QRect counts the bottom row as 31.
    if (const auto *widget = qobject_cast<const QWidget *>(source))
        args.insert("pos", widget->mapTo(this, widget->rect().bottomLeft()));
    publish(AppEvent::ContainerEvent, args);
}

// Only reports the click; no event goes to the app from here.
void KAppMainWnd::onActionClicked(const QString &name)
{
    report("vas_vortal_titlebar", {{"name", name}, {"action", "clicked"}});
}

// The base class minimises first, so the app hears of it after the request has been made.
void KAppMainWnd::onMinized()
{
    KAppsWindow::onMinized();
    publish(AppEvent::WindowMiniSized);
}

// The base slot toggles, so the app gets this same event when the window is restored as well as
// when it is maximised.
void KAppMainWnd::onMaximed()
{
    KAppsWindow::onMaximed();
    publish(AppEvent::WindowMMaxed);
}

void KAppMainWnd::onAiUpgradeHover_tmx(const QVariantMap &args)
{
    publish(AppEvent::AiUpgradeHoverTmx, args);
}

void KAppMainWnd::onShowAiUpgrade_tmx()
{
    publish(AppEvent::SendInfoAiUpgradeTmx, {{"action", "show"}});
}

void KAppMainWnd::onUpgradeVip()
{
    // The copy lies on the stack because handling the event may destroy the window, after which
    // m_env could no longer be read. The copy itself turns null if the environment goes.
    const QPointer<IKAppRuntimeEnv> env = m_env;
    publish(AppEvent::SendInfoAiUpgradeTmx, {{"action", "click"}});
    if (IKAccountAdapter *account = env ? env->adapter()->getAccount() : nullptr)
        account->upgradeVip({});
}

void KAppMainWnd::onFeedBackClicked()
{
    const IKAppMetaData *meta = metaData();
    const QString id = meta ? meta->stringValue("custom_feedback_id") : QString();
    // Without metadata or a feedback id the click has no effect.
    if (id.isEmpty())
        return;
    // The entry is looked up at each click and can be null, in which case no dialog opens.
    if (const auto showDialog = resolveToolboxEntries().show_feedback_dialog)
        showDialog(this, id, "interface_title", {{"refund_position", "pc_ocr_feedback"}}, nullptr);
}
