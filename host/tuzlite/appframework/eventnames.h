#pragma once

// Apps and pages rely on every one of these texts, misspellings included.

/// The names on an app's event bus.
namespace AppEvent {

// The app's life
inline constexpr char ContainerCreated[] = "ContainerCreated";
inline constexpr char AppMainWindowReady[] = "AppMainWindowReady";
inline constexpr char QueryClose[] = "QueryClose";
inline constexpr char SecondInstance[] = "SecondInstance";
inline constexpr char SkinChanged[] = "SkinChanged";
inline constexpr char ContainerActived[] = "Container_Actived";
inline constexpr char ContainerDeActived[] = "Container_DeActived";
inline constexpr char WindowMiniSized[] = "WindowMiniSized";
inline constexpr char WindowMMaxed[] = "WindowMMaxed";
inline constexpr char InitAppConfig[] = "InitAppConfig";
inline constexpr char AlterAppConfig[] = "AlterAppConfig";
inline constexpr char DoClose[] = "AppFramework_Con_DoClose";
inline constexpr char ReloadPlugin[] = "AppFramework_Reload_Plugin";
inline constexpr char UpdateLaunchSrc[] = "AppFramework_App_UpdateLaunchSrc";
inline constexpr char UpdateWindowIcon[] = "AppFramework_App_UpdateWindowIcon";
inline constexpr char CreateQuickAccess[] = "AppFramework_Create_QuickAccess";
inline constexpr char CreateShortcut[] = "AppFramework_Create_Shortcut";

// Its web page
inline constexpr char WebBrowserCreated[] = "WebBrowserCreated";
inline constexpr char WebAppNewRoute[] = "WebAppNewRoute";
inline constexpr char ApplePayFinished[] = "ApplePayFinished";
inline constexpr char WebLoaded[] = "AppFramework_Con_Web_Loaded";
inline constexpr char WebLoadFailed[] = "AppFramework_App_WebLoadFailed";
inline constexpr char RegisterBrowserIdAppEnv[] = "AppFramework_Con_RegisterBrowserIdAppEnv";

// The title bar: ContainerEvent carries one of the names that follow it under "event"
inline constexpr char ContainerEvent[] = "ContainerEvent";
inline constexpr char AboutClicked[] = "AboutClicked";
inline constexpr char ActionClicked[] = "ActionClicked";
inline constexpr char CreateLnkClicked[] = "CreateLnkClicked";
inline constexpr char CustomerServiceClicked[] = "CustomerServiceClicked";
inline constexpr char DeclareClicked[] = "DeclareClicked";
inline constexpr char FeedBackClicked[] = "FeedBackClicked";
inline constexpr char MenuClicked[] = "MenuClicked";
inline constexpr char ReportClicked[] = "ReportClicked";

// The account area and the user panel
inline constexpr char UserAvatarHover[] = "UserAvatarHover";
inline constexpr char UserPanelLoginClicked[] = "UserPanelLoginClicked";
inline constexpr char UserPanelBtnUpgrade[] = "UserPanelBtnUpgrade";
inline constexpr char VeltoVipClicked[] = "VeltoVipClicked";
inline constexpr char TembroVipClicked[] = "TembroVipClicked";
inline constexpr char SuperVipClicked[] = "SuperVipClicked";
inline constexpr char VipLogoClicked[] = "VipLogoClicked";
inline constexpr char UpgradClicked[] = "UpgradClicked";
inline constexpr char ExpireClieked[] = "ExpireClieked";
inline constexpr char AiUpgradeHoverTmx[] = "AiUpgradeHoverTmx";
inline constexpr char SendInfoAiUpgradeTmx[] = "SendInfoAiUpgradeTmx";
inline constexpr char RetailQueryOverage[] = "Retail_QueryOverage";
inline constexpr char RetailRecharge[] = "Retail_Recharge";
inline constexpr char RetailOpenDetail[] = "Retail_OpenDetail";

// Requests of the app
inline constexpr char OpPanelActionFinished[] = "OpPanel_ActionFinished";
inline constexpr char TriggerFeedback[] = "TriggerFeedback";

} // namespace AppEvent

/// The names that a page can listen for.
namespace PageEvent {

inline constexpr char AppActived[] = "builtin.event.appactived";
inline constexpr char AppDeactived[] = "builtin.event.appdeactived";
inline constexpr char ApplePayFinished[] = "builtin.event.applepayfinished";
inline constexpr char AppRoute[] = "builtin.event.approute";
inline constexpr char AppShow[] = "builtin.event.appshow";
inline constexpr char DragEnter[] = "builtin.event.dragenter";
inline constexpr char Log[] = "builtin.event.log";
inline constexpr char Login[] = "builtin.event.login";
inline constexpr char Logout[] = "builtin.event.logout";
inline constexpr char MemberChanged[] = "builtin.event.memberchanged";
inline constexpr char PrivilegeChanged[] = "builtin.event.privilegechanged";
inline constexpr char QueryClose[] = "builtin.event.queryclose";
inline constexpr char SkinChanged[] = "builtin.event.skinchanged";
inline constexpr char UpgradEnject[] = "builtin.event.upgradenject";
inline constexpr char UserInfoChanged[] = "builtin.event.userinfochanged";
inline constexpr char UserPanelHide[] = "builtin.event.userpanelhide";

inline constexpr char CustomAction[] = "buildin.event.customaction";
inline constexpr char CustomMenu[] = "buildin.event.custommenu";
inline constexpr char DocumentActive[] = "buildin.event.documentActive";
inline constexpr char PanelActive[] = "buildin.event.panel.active";
inline constexpr char SecondInstance[] = "buildin.event.secondinstance";

} // namespace PageEvent
