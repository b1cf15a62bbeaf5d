#pragma once

#include "quorvane_global.h"
#include "tuzlite/appframework/ikappadapter.h"
#include "tuzlite/appframework/ikappruntimeenv.h"
#include "tuzlite/appframework/newsmsgdata.h"

#include <QJsonObject>

#include <memory>

class KAppEventsHandler;
class KAppPluginLoader;
class KAppPluginWrappr;
class KVeyJsApi;
class LaunchTimeTracker;
enum class CorVixStatus;
struct AppPluginDirInfo;
struct KAppRuntimeEnvPrivate;

/// One running app, and the owner of all that it has but its container: bus, sandbox, log, package and browser
/// delegate. It deletes itself after the container has gone, so hold it in a QPointer.
///
/// Each group of members below says which source file holds it.
class QUORVANE_EXPORT KAppRuntimeEnv : public AppFrameWork::IKAppRuntimeEnv, public AppFrameWork::IKAppAdapter
{
    Q_OBJECT

public:
    /// The stages of an app's life, in the order it goes through them; it may skip some, never go back.
    enum class Stage {
        Made,      ///< Constructed; nothing to show yet.
        Container, ///< Has its container.
        Loading,   ///< Loading its package.
        Running,   ///< Package loaded and its view made.
        Closing,   ///< Asked to quit, or agreed to a close.
        Ended,     ///< The container has gone; the environment is about to follow.
    };
    Q_ENUM(Stage)

    // kappruntimeenv.cpp

    KAppRuntimeEnv(QObject *parent, KAppObj *app, const AppFrameWork::AppStartInfo &info);
    ~KAppRuntimeEnv() override;

    // --- What the app has: kappruntimeenv.cpp

    const AppFrameWork::AppStartInfo &baseInfo() override;
    const AppFrameWork::AppStartInfo &getAppStartInfo() override;
    QVariantMap &startParams() override;
    const AppFrameWork::AppInfo &getAppInfo() override;
    KAppObj *getApp() override;
    AppFrameWork::IKAppAdapter *adapter() override { return this; }
    AppFrameWork::IKAccountAdapter *getAccount() override;
    /// Both are null before init(), and owned by the environment.
    AppFrameWork::IKAppLogger *getLogger() override;
    AppFrameWork::IKAppSandbox *getSandbox() override;
    AppFrameWork::IKAppContainer *getAppContianer() override;
    AppFrameWork::IKBrowserDelegate *browserDelegate() override;
    AppFrameWork::IKAuthManager *authManager() override;
    const AppFrameWork::IKAppMetaData *metaData() override;
    /// The whole of metaData(); empty when there is none.
    QVariantMap metaDataMap();
    /// The container's widget; null when there is no container.
    QWidget *containerWidget();
    /// The page's script object; null when there is no page.
    KVeyJsApi *api() const;
    /// The package; null until the host has loaded the app object.
    KAppPluginWrappr *getPlugin() const;
    Stage stage() const;
    /// When this launch reached each phase; the reports of the launch and of the app's life read it.
    LaunchTimeTracker &launchTimes();

    // --- Launching: kappruntimeenv_launch.cpp

    bool init() override;
    /// Why init() failed, as the user is told it; empty when it did not.
    QString initFailure() const;
    AppFrameWork::IKAppContainer *createAppContainer(QWidget *parent) override;
    /// Starts loading the package; the outcome comes as pluginLoadSucceeded() or pluginLoadFailed().
    bool loadAppPlugin();
    KAppPluginLoader *pluginLoader();
    void setPluginDirInfo(const AppPluginDirInfo &info);
    void registApi(KVeyJsApi *api);
    KxCommonJsApi *createScriptRoot(KxWebViewContainer *browser) override;
    /// Reports a step of the launch to the run monitor.
    void reportAppRunInfo(const QString &operation, const QString &result);

    // --- Events and closing: kappruntimeenv_events.cpp

    void transferEvent(const QString &name, const QVariantMap &map) override;
    /// Publishes {"args": args} on the bus, never to the page.
    void transferEvents(const QString &name, const QString &args);
    bool registEventsHandler(const QString &name, QObject *receiver, const char *method) override;
    void notifyAppShow(const QVariantMap &map) override;
    bool queryClose(const QVariantMap &map) override;
    void notifyAppQuit() override;
    void setNeedDelayQuitApp(bool) override {}
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// Marks a call into the app's library, such as its Initialize, from its begin to its end; AppExports makes every
    /// such call. An app may run an event loop there, in which its window closes; it then goes on with this environment
    /// as its adapter, and with the window that it was given, in which it may make its view. So the window's deletion
    /// and the app's end, its Destroy and the deletion of the environment, wait until the last such call has returned:
    /// the app then ends as its window does, and the window goes once control is back in the event loop, where nothing
    /// of the calls that led into the app is left.
    void beginAppCall();
    void endAppCall();

    // --- Properties and services: kappruntimeenv_properties.cpp

    QVariant queryProperty(const QString &name) override;
    using IKAppAdapter::collectData;
    void collectData(const QString &name, const QHash<QString, QString> &fields) override;
    void collectData(const QString &name, const QMap<QString, QString> &fields) override;
    /// The tag that tells the business reports where a sign-in or a purchase began.
    QString getBizSrc(const QString &position);
    /// Reads the user's language's text of an online parameter; false, with \a out unchanged, when it has none.
    bool getParamFromJsonForCurrentLang(const QString &group, const QString &key, QVariant &out);
    bool canSwitchSkin() const;
    /// Whether the app keeps the plain look, whatever skin the host wears.
    bool isCleanSurface() const;
    bool installAppTheme(const QString &path) override;
    QWidget *requestWidget(const QString &name, QWidget *parent) override;
    bool setCustomerUserPanelWidget(QWidget *widget) override;

    // --- The remote operations configuration: kappruntimeenv_operationsconfig.cpp

    /// The entry that corvixValue() adds to the service's answer: the user panel's code of the app's VIP card.
    static constexpr char PanelCodeKey[] = "pannel_channelcode";
    /// The entry that the account widgets' copy of corvixValue() adds: isVipCardMod().
    static constexpr char VipCardModeKey[] = "isVipCardMod";

    void requestCorvix(bool refresh);
    QString getCorvixCode();
    const QVariantMap &corvixValue() const;
    bool isVipCardMod() const;
    /// What the reports of a shown configuration, and of a click on it, say about the app.
    QMap<QString, QString> corvixReportFields();
    void dcCorvixshow();

    // --- The title bar's upgrade button, set by the title bar's collaborator: kappruntimeenv_properties.cpp

    void changeUpgradeTxt();

signals:
    /// The package is loaded and the app's code initialised; its view comes next.
    void pluginInitFinished();
    /// A page of the app has a message for the widget that shows it.
    void sendContainerEvent(const QString &message);

protected slots:
    // kappruntimeenv_launch.cpp
    void onPluginLoadSucceeded();
    void onPluginLoadFailed();
    void onReloadPlugin(const QVariantMap &);
    // kappruntimeenv_events.cpp
    void onAboutToQuit();
    void onWebBrowserPageChanged(int page);
    void onLoginInfoChanged();
    void onPrivilegeInfoChanged();
    // kappruntimeenv_properties.cpp
    void onUpdateTitleBarArea();
    // kappruntimeenv_notification.cpp
    void onGetAppNotifyConfigFinished(bool success, const QList<AppFrameWork::VIruVididOvuzNewsMsgData> &messages);
    // kappruntimeenv_panels.cpp
    void onAppDoOperation_Start(const QVariantMap &);

protected:
    // kappruntimeenv.cpp
    KAppEventsHandler *eventHandler() const;

    // kappruntimeenv_launch.cpp
    bool capacityContainerAssembly();
    void createBrowserDelegate();
    void createClientView();

    // kappruntimeenv_events.cpp
    void quitApp();
    /// Calls the app's Destroy, and deletes the environment once control is back in the event loop.
    void end();

    // kappruntimeenv_operationsconfig.cpp
    void onCorvixConfigDataArrived(CorVixStatus status, const QList<QJsonObject> &data);
    void onConfigSheetDataArrived(CorVixStatus status, const QList<QJsonObject> &data);

private:
    // kappruntimeenv.cpp
    /// Moves the app on to \a next and logs it; a stage already reached is not entered again.
    void enterStage(Stage next);
    void syncAppInfo();

    // kappruntimeenv_events.cpp
    bool pageListensFor(const QString &name) const;
    void dispatchToPage(const QString &name, const QVariantMap &map);

    // kappruntimeenv_operationsconfig.cpp
    void doCorvixPrequest();

    // kappruntimeenv_panels.cpp
    void prequestCloseCorvixData();
    bool tryShowCloseOpPanel();
    void onCloseOpPanelResponsed(const QString &response, int result);

    // kappruntimeenv_notification.cpp
    void showNotifyIfConfig();

    const std::unique_ptr<KAppRuntimeEnvPrivate> d;
};
