#include "actions/kappnotifycommonrequest.h"
#include "fetchora/kdownloadtask.h"
#include "support/localservices.h"
#include "support/patience.h"
#include "support/testmain.h"
#include "tuzlite/account/kxtembrounifypaydlg.h"
#include "tuzlite/appframework/ikaccountadapter.h"
#include "tuzlite/ui/kit/klitebutton.h"
#include "tuzlite/ui/kit/klitecontentdlg.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>

namespace {

const QString PanelPath = "/corvix/config";
const QString NotificationPath = "/vipapi/vip-cgi/cellara-adapter/client/project-info";

TestPackage withPanels(const QJsonObject &config)
{
    return TestPackage("offers").native().meta(
        {{"operationpanelcfg", config}, {"payargs", QJsonObject{{"csource", "pc_own"}}}});
}

KLiteContentDlg *waitForDialog(const RunningApp &app)
{
    KLiteContentDlg *dialog = nullptr;
    return QTest::qWaitFor([&] { return (dialog = app.find<KLiteContentDlg>()) && dialog->isVisible(); }) ? dialog
                                                                                                          : nullptr;
}

/// A notification for the app "noted" that is due, unless \a changes say otherwise.
QJsonObject notification(const QJsonObject &changes = {})
{
    QJsonObject message{{"notifyMsgId", 5e9}, {"type", 1},      {"title", "Notice"},
                        {"beginTime", 1},     {"endTime", 9e9}, {"targetAppIds", QJsonArray{"", "noted"}}};
    for (auto it = changes.begin(); it != changes.end(); ++it)
        message.insert(it.key(), it.value());
    return message;
}

QByteArray notificationReply(const QJsonArray &messages)
{
    return R"({"data": {"content": [{"modules": [{"value": {"msgList": )" + QJsonDocument(messages).toJson()
           + "}}]}]}}";
}

} // namespace

class TestOperations : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_services.reset();
        home().clearRecords();
        home().setConfig({{"domains", m_services.domains()}});
        home().writeJson("corvix.json",
                         {{"offer", QJsonObject{{"title", "Do more with {funcName}"}, {"content", "Much more."}}},
                          {"campaign", QJsonObject{{"text", "Spring sale"}}}});
        QFile::remove(home().path("velto6/tinselbox/store.ini"));
    }

    void startPanelIsShownBesideTheApp()
    {
        const RunningApp app(withPanels({{"startcode", "offer"}}));
        const KLiteContentDlg *panel = waitForDialog(app);
        QVERIFY(panel && !panel->isModal());
        QCOMPARE(panel->windowTitle(), "Do more with Test App");
        QVERIFY(home().telemetry("corvix_show", "position").contains("appstart_module"));
    }

    void closePanelLetsTheUserLeave()
    {
        const RunningApp app(withPanels({{"closecode", "offer"}}));
        QVERIFY(!app.window()->close());
        KLiteContentDlg *panel = waitForDialog(app);
        QVERIFY(panel && panel->isModal());
        panel->button(1)->click();
        QTRY_VERIFY(!app.env());
    }

    void dismissedClosePanelDoesNotComeBack()
    {
        const RunningApp app(withPanels({{"closecode", "offer"}}));
        QVERIFY(!app.window()->close());
        KLiteContentDlg *panel = waitForDialog(app);
        QVERIFY(panel);
        panel->reject();
        QTRY_VERIFY(!app.find<KLiteContentDlg>());
        QVERIFY(app.window()->isVisible());

        QVERIFY(app.window()->close());
        QTRY_VERIFY(!app.env());
    }

    void appClosesWhateverBecomesOfItsPanel_data()
    {
        QTest::addColumn<QJsonObject>("config");
        QTest::newRow("garbage") << QJsonObject{{"domains", m_services.domains()}};
        QTest::newRow("no service") << QJsonObject{};
        QTest::newRow("service down") << QJsonObject{{"domains", QJsonObject{{"corvix", "http://127.0.0.1:1"}}}};
        QTest::newRow("siblings missing")
            << QJsonObject{{"disabledPlugins", QJsonArray{"grantwell", "billowad", "tinselbox", "tinselres"}}};
    }

    void appClosesWhateverBecomesOfItsPanel()
    {
        QFETCH(QJsonObject, config);
        home().setConfig(config);
        m_services.answer(PanelPath, "<html>");
        withPanels({{"startcode", "unknown"}, {"closecode", "unknown"}}).meta({{"usecommonresource", true}});

        LauncherProcess launcher({"open", "offers"});
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);
    }

    void closePanelIsFetchedAhead()
    {
        m_services.answer(PanelPath, R"({"data": {"title": "Before you go"}})");
        const RunningApp app(withPanels({{"closecode", "remote"}, {"oppanel_version", 3}}));
        QTRY_COMPARE(panelRequests("remote").size(), 1);
        QCOMPARE(panelRequests("remote").first().query("oppanel_version"), "3");
        // The manager has the answer once its download has gone.
        QTRY_VERIFY(!qApp->findChild<KDownloadTask *>());

        QVERIFY(!app.window()->close());
        QVERIFY(waitForDialog(app));
        QCOMPARE(panelRequests("remote").size(), 1);
    }

    void silentServiceDoesNotHoldTheAppOpen()
    {
        m_services.hold(PanelPath);
        const RunningApp app(withPanels({{"closecode", "silent"}}));
        QVERIFY(!app.window()->close());
        QTRY_VERIFY_WITH_TIMEOUT(!app.env(), Patience);
        QVERIFY2(!home().log().contains("request failed"), "the app waited for the request's own time-out");
    }

    void upgradeLeadsToPayingWithOrWithoutAPanel_data()
    {
        QTest::addColumn<bool>("hasPanel");
        QTest::newRow("offer") << true;
        QTest::newRow("unknown") << false;
    }

    void upgradeLeadsToPayingWithOrWithoutAPanel()
    {
        QFETCH(bool, hasPanel);
        const RunningApp app(withPanels({{"paycode", QTest::currentDataTag()}}));
        QVERIFY(app.env()->getAccount()->upgradeVip(
            {{"VIruVididovuz_UpgradeVip_OpPanelFirst", true}, {"position", "a&b"}}));
        if (hasPanel) {
            KLiteContentDlg *panel = waitForDialog(app);
            QVERIFY(panel && !app.find<KxTembroUnifyPayDlg>());
            panel->button(0)->click();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!m_services.requests("/pay").isEmpty(), Patience);
        QCOMPARE(m_services.requests("/pay").first().query("position"), "a&b");
        QCOMPARE(m_services.requests("/pay").first().query("csource"), "pc_own");
    }

    void onlyDueNotificationsAreHandedOver_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("readHoursAgo");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<int>("due");
        const auto one = [](const QJsonObject &changes) { return notificationReply({notification(changes)}); };

        QTest::newRow("64-bit fields") << one({}) << 0 << false << 1;
        QTest::newRow("another app") << one({{"targetAppIds", QJsonArray{"Noted"}}}) << 0 << false << 0;
        QTest::newRow("over") << one({{"endTime", 2}}) << 0 << false << 0;
        QTest::newRow("not yet") << one({{"beginTime", 8e9}}) << 0 << false << 0;
        QTest::newRow("once, unread") << one({{"frequency", -1}}) << 0 << false << 1;
        QTest::newRow("once, read") << one({{"frequency", -1}}) << 9999 << false << 0;
        QTest::newRow("three days, 72 hours") << one({{"frequency", 3}}) << 72 << false << 1;
        QTest::newRow("three days, 71 hours") << one({{"frequency", 3}}) << 71 << false << 0;
        QTest::newRow("every time") << one({{"frequency", 0}}) << 1 << false << 1;
        QTest::newRow("do not show again") << one({{"frequency", 0}}) << 1 << true << 0;
        QTest::newRow("empty entry ends the list")
            << notificationReply({notification(), QJsonObject(), notification()}) << 0 << false << 1;
        QTest::newRow("wrong types") << QByteArray(R"({"data": {"content": {"modules": 1}}})") << 0 << false << 0;
        QTest::newRow("garbage") << QByteArray("<html>") << 0 << false << 0;
    }

    void onlyDueNotificationsAreHandedOver()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, readHoursAgo);
        QFETCH(bool, blocked);
        QFETCH(int, due);
        m_services.answer(NotificationPath, reply);
        // What the notification window writes when it is closed, or with "Do not show again" ticked.
        QByteArray status = "[noted-5000000000]\n";
        if (readHoursAgo)
            status +=
                "lastReadTime=" + QByteArray::number(QDateTime::currentSecsSinceEpoch() - readHoursAgo * 3600) + '\n';
        if (blocked)
            status += "noDistrubNextTime=true\n";
        if (readHoursAgo || blocked)
            home().write("velto6/tinselbox/store.ini", status);
        else
            QFile::remove(home().path("velto6/tinselbox/store.ini"));

        KAppNotifyCommonRequest request("noted");
        QSignalSpy done(&request, &KAppNotifyCommonRequest::onGetNotifyConfigDone);
        request.getAppNotifyConfig();
        QVERIFY(done.wait());
        QCOMPARE(done[0][0].toBool(), due > 0);
        QCOMPARE(done[0][1].value<QList<AppFrameWork::VIruVididOvuzNewsMsgData>>().size(), due);
    }

    void stopNotificationShowsOnceAndClosesTheApp()
    {
        home().setSwitch("AppVeyal/showAppNotifyAfterLoad", true);
        m_services.answer(NotificationPath, notificationReply({notification({{"type", 2}, {"frequency", -1}})}));
        {
            const RunningApp app(TestPackage("noted").native());
            // The window is modal, so the click has to come from inside its event loop.
            QTimer clicker;
            connect(&clicker, &QTimer::timeout, this, [&] {
                if (auto *window = app.find<KLiteContentDlg>())
                    window->button(0)->click();
            });
            clicker.start(10);
            QTRY_VERIFY(!app.env());
        }
        const TelemetryFields click{
            {"app", "noted"}, {"button", "frame_btn"}, {"frame", "uni_vas"}, {"id", "5000000000"}, {"type", "stop"}};
        QCOMPARE(home().telemetry("vas_popups_click"), QList<TelemetryFields>{click});

        const RunningApp again(TestPackage("noted").native());
        QTRY_VERIFY(!again.env()->findChild<KAppNotifyCommonRequest *>());
        QCOMPARE(home().telemetry("vas_popups_show").size(), 1);
    }

    void blockedCautionLeavesTheAppOpenAndStaysAway()
    {
        home().setSwitch("AppVeyal/showAppNotifyAfterLoad", true);
        m_services.answer(NotificationPath, notificationReply({notification({{"showCheckbox", true}})}));
        const RunningApp app(TestPackage("noted").native());
        QTimer clicker;
        connect(&clicker, &QTimer::timeout, this, [&] {
            if (auto *window = app.find<KLiteContentDlg>()) {
                window->findChild<QCheckBox *>()->setChecked(true);
                window->button(0)->click();
            }
        });
        clicker.start(10);
        QTRY_COMPARE(home().telemetry("vas_popups_click", "button"), QStringList{"block"});
        QVERIFY(app.window()->isVisible());

        KAppNotifyCommonRequest again("noted");
        QSignalSpy done(&again, &KAppNotifyCommonRequest::onGetNotifyConfigDone);
        again.getAppNotifyConfig();
        QVERIFY(done.wait());
        QVERIFY(!done[0][0].toBool());
    }

    void notificationWithoutToolboxCountsAsBlockedAndClosesTheApp()
    {
        home().setSwitch("AppVeyal/showAppNotifyAfterLoad", true);
        home().setConfigValue("disabledPlugins", QJsonArray{"tinselbox"});
        m_services.answer(NotificationPath, notificationReply({notification()}));
        {
            const RunningApp app(TestPackage("noted").native());
            const QSignalSpy quit(app.env(), &KAppRuntimeEnv::onAppNotifyFocusQuitApp);
            QTRY_VERIFY(!app.env());
            QCOMPARE(quit.size(), 1);
        }
        QCOMPARE(m_services.requests(NotificationPath).size(), 1);
        QCOMPARE(home().telemetry("vas_popups_show", "show"), QStringList{"show"});
        const TelemetryFields click{
            {"app", "noted"}, {"button", "block"}, {"frame", "uni_vas"}, {"id", "5000000000"}, {"type", "caution"}};
        QCOMPARE(home().telemetry("vas_popups_click"), QList<TelemetryFields>{click});
    }

    void advertsGoToTheirAppsOnly()
    {
        home().setConfigValue("adverts",
                              QJsonObject{{"advert", QJsonObject{{"text", "Advert"}}},
                                          {"promotion", QJsonObject{{"text", "New"}, {"apps", QJsonArray{"other"}}}}});
        const RunningApp app(TestPackage("advertised").native());
        QTRY_VERIFY(app.find<KLiteButton>("billowad_advert") && app.find<KLiteButton>("billowad_advert")->isVisible());
        QVERIFY(!app.find<KLiteButton>("billowad_promotion"));
    }

    void titleBarGetsItsOffers()
    {
        home().setConfig(
            {{"switches", QJsonObject{{"CommercialCategory/isTmxVersion", true}, {"PDFAppRuntimeAdverWidget", true}}},
             {"adverts",
              QJsonObject{{"advert", QJsonObject{{"text", "Advert"}}}, {"promotion", QJsonObject{{"text", "New"}}}}},
             {"onlineParams", QJsonObject{{"pc_special_area_upgrade_guide_text/upgradeBtnText",
                                           QJsonObject{{"en_US", "Half price"}}}}}});
        const RunningApp app(
            TestPackage("promoted")
                .native()
                .meta({{"upgradeVip", true}, {"titlebar", QJsonObject{{"operationcorvixcode", "campaign"}}}}));

        QTRY_VERIFY(app.find<KLiteButton>("campaign") && app.find<KLiteButton>("campaign")->isVisible());
        QCOMPARE(app.find<KLiteButton>("billowad_promotion")->text(), "New");
        QVERIFY(!app.find<KLiteButton>("billowad_advert"));
        const auto labels = app.window()->findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [](auto *label) { return label->isVisible() && label->text() == "Half price"; }));

        app.find<KLiteButton>("campaign")->click();
        QCOMPARE(home().telemetry("corvix_click", "position"), QStringList{"promoted_titlebar_adv_btn"});
    }

private:
    static TestHome &home() { return TestHome::current(); }

    QList<LocalServices::Request> panelRequests(const QString &code)
    {
        QList<LocalServices::Request> requests = m_services.requests(PanelPath);
        const auto isOther = [&](const LocalServices::Request &request) { return request.query("code") != code; };
        requests.erase(std::remove_if(requests.begin(), requests.end(), isOther), requests.end());
        return requests;
    }

    LocalServices m_services;
};

QUORVANE_TEST_MAIN(TestOperations)
#include "tst_operations.moc"
