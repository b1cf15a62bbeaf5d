#include "infrastructure/launch/appentryobject.h"
#include "infrastructure/launch/launchphases.h"
#include "infrastructure/launch/runmonitor.h"
#include "infrastructure/launch/startinfo.h"
#include "infrastructure/package/addonsdir.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "jsapi/kveyjsapi.h"
#include "support/patience.h"
#include "support/roads.h"
#include "support/testmain.h"
#include "tuzlite/appframework/containerfactory.h"
#include "tuzlite/appframework/ikappsandbox.h"
#include "vorn/config/settings.h"
#include "window/frame/kappmainwindow.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QLabel>
#include <QScopeGuard>

namespace {

const QString Started = "success, start launch app";
const QString LoadFailed = "failed, load app object failed";

QStringList probeCalls()
{
    return qApp->property("probeCalls").toStringList();
}

QStringList reports()
{
    return TestHome::current().telemetry("vas_apprun_monitor", "result");
}

class RefusingWindow : public KAppMainWindow
{
public:
    using KAppMainWindow::KAppMainWindow;
    bool init(AppFrameWork::IKAppRuntimeEnv *, KAppContext *) override { return false; }
};

} // namespace

class TestLaunch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        vorn::KPluginsSettings("quorframe").setValue("perfpath", TestHome::current().path("perf.csv"));
    }

    void init()
    {
        TestHome::current().clearRecords();
        TestHome::current().setConfig({});
        qApp->setProperty("probeCalls", {});
    }

    void nativeAppRunsFromStartToEnd()
    {
        const TestHome &home = TestHome::current();
        RunningApp app(TestPackage("probe_1.2.3.4").native("probeapp"), {{"src", "menu"}});
        QVERIFY(app.launched());
        QVERIFY(app.window()->isVisible());
        QCOMPARE(app.window()->property("qtspyName").toString(), "quorvane_mainwnd");
        QVERIFY(QFileInfo(app.env()->getSandbox()->dataPath()).isDir());

        app.env()->notifyAppQuit();
        QTRY_VERIFY(!app.env());
        QCOMPARE(probeCalls(), QStringList({"Initialize", "CreateClientWidget", "Destroy"}));
        QCOMPARE(reports(), QStringList({Started, "success, launch end"}));
        QVERIFY(QDir(addonsDir(AddonsKind::Data, false) + "/probe").isEmpty());
        QCOMPARE(home.telemetry("vas_appfrm_comp_nativewnd", "appid"), QStringList{"probe"});

        const TelemetryFields life = home.telemetry("vas_vortal_apptime").value(0);
        QCOMPARE(life["appname"], "probe");
        QCOMPARE(life["src"], "menu");
        QCOMPARE(life["plugin_version"], "1.2.3.4");
        QCOMPARE(life["framework"], "1.0.0.0");
        QCOMPARE(life["weburl_load"], "-1");
        QVERIFY(home.log().contains(
            "[AppEntryObject::launchApp] Framework app container created. appId: probe, src: menu"));
    }

    void settingsOutliveTheProcessAndFoldersDoNot_data()
    {
        QTest::addColumn<QString>("frmtype");
        QTest::addColumn<bool>("timed");
        // Only an independent process knows when it started, so only there is the time to the window reported.
        QTest::newRow("in the host") << "component" << false;
        QTest::newRow("independent") << "independent" << true;
    }

    void settingsOutliveTheProcessAndFoldersDoNot()
    {
        QFETCH(QString, frmtype);
        const TestHome home;
        TestPackage("probe").native("probeapp").app({{"frmtype", frmtype}});
        const QDir folders(addonsDir(AddonsKind::Data, false) + "/probe");
        for (int run = 0; run < 2; ++run) {
            LauncherProcess launcher({"open", "probe"});
            QVERIFY(!launcher.waitForWindow().isEmpty());
            QTRY_VERIFY(!folders.isEmpty());
            QVERIFY(launcher.closeWindow());
            QCOMPARE(launcher.waitForExitCode(), 0);
            QVERIFY(folders.isEmpty());
        }
        const QStringList life{"Initialize", "CreateClientWidget", "Destroy"};
        QCOMPARE(vorn::KPluginsSettings("probe").value("calls").toStringList(), life + life);
        QCOMPARE(reports().count("success, launch end"), 2);
        QCOMPARE(home.telemetry("vas_vortal_apptime").size(), 2);

        QList<TelemetryFields> shown = home.telemetry("perf_member_plugin_frame");
        shown.erase(std::remove_if(shown.begin(), shown.end(),
                                   [](auto &fields) { return fields["reportType"] != "plugin_show"; }),
                    shown.end());
        QFETCH(bool, timed);
        QCOMPARE(shown.size(), timed ? 2 : 0);
        for (const TelemetryFields &fields : qAsConst(shown)) {
            QCOMPARE(fields["appId"], "probe");
            QVERIFY(fields["elapsed"].toLongLong() > 0);
            const qint64 phases =
                fields["expand"].toLongLong() + fields["expand2"].toLongLong() + fields["expand3"].toLongLong();
            QCOMPARE(phases, fields["elapsed"].toLongLong());
        }
    }

    void appTimesRunForwards_data()
    {
        QTest::addColumn<QString>("frmtype");
        QTest::addColumn<bool>("web");
        for (const auto &[road, frmtype] : Roads) {
            QTest::addRow("%s, native", road) << frmtype << false;
            QTest::addRow("%s, web", road) << frmtype << true;
        }
    }
    void appTimesRunForwards()
    {
        QFETCH(QString, frmtype);
        QFETCH(bool, web);
        const TestHome home;
        TestPackage package("timed");
        if (web)
            package.web();
        else
            package.native("probeapp");
        package.app({{"frmtype", frmtype}});

        LauncherProcess launcher({"open", "timed"});
        QVERIFY(!launcher.waitForWindow().isEmpty());
        QElapsedTimer open;
        open.start();
        QTRY_VERIFY(web ? home.log().contains("onWebBrowserPageChanged : page == appframework::PG_WebPane ->true.")
                        : reports().contains("success, launch end"));
        const qint64 seen = open.elapsed();
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);

        const TelemetryFields times = home.telemetry("vas_vortal_apptime").value(0);
        const auto span = [&times](const char *field) {
            bool known = false;
            const qint64 value = times.value(field).toLongLong(&known);
            return known ? value : Q_INT64_C(-2);
        };
        QVERIFY2(span("plugin_load") >= 0, qPrintable(times["plugin_load"]));
        // A native view has no page.
        QVERIFY2(web ? span("weburl_load") >= 0 : span("weburl_load") == -1, qPrintable(times["weburl_load"]));
        // The window had been shown before the test saw it, and was closed after.
        QVERIFY2(span("app_life") >= seen, qPrintable(times["app_life"]));
    }

    void appsOfOneProcessAreTimedApart()
    {
        // A tab and a pane of the host window share its process, and each is timed by its own launch.
        const TestHome home;
        TestPackage("first").web().app({{"container", "halyonPage"}});
        TestPackage("second").web().app({{"container", "MainwindTaskpanel"}});
        const auto pagesShown = [&home] { return home.log().count("page == appframework::PG_WebPane ->true."); };

        LauncherProcess first({"open", "first"});
        QVERIFY(!first.waitForWindow().isEmpty());
        QElapsedTimer firstOpen;
        firstOpen.start();
        QTRY_COMPARE_WITH_TIMEOUT(pagesShown(), 1, Patience);
        LauncherProcess second({"open", "second"});
        QCOMPARE(second.waitForExitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(pagesShown(), 2, Patience);
        const qint64 firstSeen = firstOpen.elapsed();
        QVERIFY(first.closeWindow());
        QCOMPARE(first.waitForExitCode(), 0);

        QMap<QString, TelemetryFields> times;
        for (const TelemetryFields &fields : home.telemetry("vas_vortal_apptime"))
            times.insert(fields["appname"], fields);
        QCOMPARE(times.keys(), QStringList({"first", "second"}));
        QVERIFY2(times["second"]["weburl_load"].toLongLong() >= 0, qPrintable(times["second"]["weburl_load"]));
        QVERIFY2(times["first"]["app_life"].toLongLong() >= firstSeen, qPrintable(times["first"]["app_life"]));
    }

    void sampleSpeaksTheUsersLanguage()
    {
        TestHome::current().setConfigValue("language", "zh_CN");
        const RunningApp app(TestPaths::sample("sample-native"));
        QCOMPARE(app.window()->windowTitle(), "计数器");
        QCOMPARE(app.find<QAbstractButton>("more")->text(), "加一");
    }

    void sampleKeepsItsCountAcrossLaunches()
    {
        for (const char *expected : {"1", "2"}) {
            RunningApp app(TestPaths::sample("sample-native"));
            app.find<QAbstractButton>("more")->click();
            QCOMPARE(app.find<QLabel>("count")->text(), expected);
        }
        QVERIFY(TestHome::current().read("plugins.ini").contains("[sample-native]\ncount=2"));
    }

    void badAppIsReported_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QJsonObject>("meta");
        QTest::addColumn<bool>("launches");
        QTest::addColumn<QString>("report");
        const QJsonObject none;

        QTest::newRow("library missing") << "absent" << none << none << true << LoadFailed;
        QTest::newRow("no library named") << "probeapp" << QJsonObject{{"library", ""}} << none << true << LoadFailed;
        QTest::newRow("not a library") << "probeapp" << QJsonObject{{"library", "meta.json"}} << none << true
                                       << LoadFailed;
        QTest::newRow("no Initialize") << "emptyapp" << none << none << true << LoadFailed;
        QTest::newRow("refuses") << "probeapp" << none << QJsonObject{{"refuse", true}} << true << LoadFailed;
        QTest::newRow("dependency missing")
            << "probeapp" << QJsonObject{{"dependencies", QJsonArray{"absent"}}} << none << true << LoadFailed;
        QTest::newRow("no widget") << "probeapp" << none << QJsonObject{{"noWidget", true}} << true
                                   << "failed, no clientWidget";
        QTest::newRow("unknown container")
            << "probeapp" << QJsonObject{{"container", "WebWindow"}} << none << false << "failed, create app container";
        QTest::newRow("provider missing") << "probeapp" << QJsonObject{{"container", "OyxSelectRangeWindow"}} << none
                                          << false << "failed, run time enviroment init";
    }

    void badAppIsReported()
    {
        QFETCH(QString, library);
        QFETCH(QJsonObject, record);
        QFETCH(QJsonObject, meta);
        TestHome::current().setConfigValue("disabledPlugins", QJsonArray{"tinselrange"});
        {
            const RunningApp app(TestPackage("bad").native(library).app(record).meta(meta));
            QTEST(app.launched(), "launches");
            QTRY_COMPARE(reports().size(), 2);
            QTEST(reports().last(), "report");
        }
        QVERIFY(KFrameworkEnv::instance().getAppEnvList("bad").isEmpty());
        QVERIFY(RunningApp(TestPackage("good").native()).find<QLabel>("plainView"));
    }

    void hostMayBuildEveryContainerItself()
    {
        TestHome::current().setConfigValue("disabledPlugins", QJsonArray{"tinselrange"});
        qApp->setProperty("AppFramework_UseBuiltInContainer", true);
        const auto restore = qScopeGuard([] { qApp->setProperty("AppFramework_UseBuiltInContainer", {}); });
        // No provider is loaded, so the launch gets past the environment, but this host has no such container.
        QVERIFY(!RunningApp(TestPackage("range").native().app({{"container", "OyxSelectRangeWindow"}})).launched());
        QCOMPARE(reports().last(), "failed, create app container");
    }

    void failedLaunchTakesItsWindowAlong()
    {
        {
            const VIruVididOvuzContainerFacotryItem<RefusingWindow> item(AppFrameWork::NativeWindow);
            QVERIFY(!RunningApp(TestPackage("first").native()).launched());
        }
        QCOMPARE(reports().last(), "failed, app container init");
        QVERIFY(RunningApp(TestPackage("second").native()).launched());
    }

    void missingArgumentsFailTheLaunch()
    {
        AppEntryObject entry;
        KAppContext context;
        context.appId = "nothing";
        QVERIFY(!entry.launchApp({}, nullptr, &context));
        QCOMPARE(reports(), QStringList({Started, "failed, app object is null"}));

        const auto events = TestHome::current().telemetry("vas_apprun_monitor");
        QCOMPARE(events[1]["sessionid"], events[0]["sessionid"]);
        QCOMPARE(events[1]["lastoperation"], "AppEntryObject::launchApp");
        QCOMPARE(events[0]["issuccess"] + events[1]["issuccess"], "10");

        KAppObj app(vorn::AppRecord::fromFolder(TestPackage("contextless").native().folder()));
        QVERIFY(!entry.launchApp({}, &app, nullptr));
    }

    void appObjectMayVanishWhileItLoads()
    {
        auto *object =
            new KAppObj(vorn::AppRecord("/nowhere", {{"id", "late"}, {"dependencies", QStringList{"base"}}}));
        KAppRuntimeEnv env(nullptr, object, {});
        QSignalSpy failed(&env, &KAppRuntimeEnv::pluginLoadFailed);
        QVERIFY(env.loadAppPlugin());
        emit object->loadSuccess();
        delete object;

        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(env.canSwitchSkin());
        for (const char *name : {"windowIcon", "WebUrl", "frmtype", "lauchNullParent", "can_resize", "titlebarInfo"})
            QVERIFY2(!env.queryProperty(name).isValid(), name);
    }

    void reloadsRunNothingTwice()
    {
        RunningApp app(TestPackage("reloaded").native("probeapp").app({{"dependencies", QJsonArray{"arrives"}}}));
        QSignalSpy failed(app.env(), &KAppRuntimeEnv::pluginLoadFailed);
        QSignalSpy succeeded(app.env(), &KAppRuntimeEnv::pluginLoadSucceeded);
        QTRY_COMPARE(failed.size(), 1);

        TestPackage("arrives").native();
        app.env()->transferEvent("AppFramework_Reload_Plugin", {});
        QTRY_COMPARE(succeeded.size(), 1);
        QCOMPARE(probeCalls().count("Initialize"), 1);
        QCOMPARE(app.env()->baseInfo().pairs.value(0).first, "arrives");

        app.env()->transferEvent("AppFramework_Reload_Plugin", {});
        QCOMPARE(probeCalls().count("Initialize"), 2);
        QVERIFY(KVeyJsApi::create(app.env()));
        QCOMPARE(probeCalls().count("apifactory_creater"), 1);
    }

    void startRecordTakesTheFiles()
    {
        KAppObj app(vorn::AppRecord("/nowhere", {{"id", "a"}, {"wndsize", "800,600"}}));
        KAppContext context;
        context.params = {{"file", "a.doc|b.doc|"}};
        QCOMPARE(AppStartInfoTransfer(app, context).files, QStringList({"a.doc", "b.doc"}));
        QCOMPARE(AppStartInfoTransfer(app, context).params["size"].toString(), "800&600");
        QVERIFY(TestHome::current().telemetry("vas_apprun_observer").isEmpty());

        context.params = {{"filepath", "c.doc"}};
        QCOMPARE(AppStartInfoTransfer(app, context).params["file"].toString(), "c.doc");
        QCOMPARE(TestHome::current().telemetry("vas_apprun_observer").size(), 1);
    }

    void stepsAreMarked_data()
    {
        QTest::addColumn<QString>("marks");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("pattern");

        QTest::newRow("gaps are filled") << "1000"
                                         << "" << 4 << R"(1000_-1_-1_-1_\d{13})";
        QTest::newRow("not of this kind") << "1000"
                                          << "" << 7 << "1000";
        QTest::newRow("never begun") << ""
                                     << "" << 4 << "";
        QTest::newRow("as expected") << "1_2__x"
                                     << "6_3" << 3 << R"(1_2_0_\d{13})";
        QTest::newRow("out of turn") << "1000"
                                     << "6_2" << 6 << "";
    }

    void stepsAreMarked()
    {
        QFETCH(QString, marks);
        QFETCH(QString, expected);
        QFETCH(int, step);
        QFETCH(QString, pattern);
        const KAppObj app(vorn::AppRecord(
            "/nowhere",
            {{"id", "a"}, {"launcherType", "platformOpen"}, {"frmtype", "independent"}, {"container", "WEBWINDOW"}}));
        QVariantMap params{{"kval_a", marks}, {"kval_a_assert", expected}};
        markLaunchStep(params, &app, step);
        const QString result = params.value("kval_a").toString();
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(result).hasMatch(),
                 qPrintable(result));
    }

    void onlyCompleteMarksAreReported()
    {
        const TestHome &home = TestHome::current();
        const KAppObj app(vorn::AppRecord("/nowhere", {{"id", "a"}, {"launcherType", "platformapp"}}));
        for (QVariantMap params :
             {QVariantMap{{"kval_a", "1000_1100_1200"}}, QVariantMap{{"kval_a", "1000_900_1200_1300"}},
              QVariantMap{{"kval_a", "1000_1100_1200_1300"}, {"kval_a_assert", "8"}}}) {
            reportLaunchPhases(params, "src", &app, PlatformAppLaunch);
            QVERIFY(params.contains("kval_a"));
        }

        QVariantMap params{{"kval_a", "1000_1100_-1_1300"}};
        reportLaunchPhases(params, "src", &app, PlatformAppLaunch);
        QVERIFY(params.isEmpty());
        const auto events = home.telemetry("vas_appfrm_platformapp");
        QCOMPARE(events.size(), 1);
        QCOMPARE(events[0]["t1downloadapp"], "100");
        QCOMPARE(events[0]["t2readycallentryobject"], "-1");
        QCOMPARE(events[0]["t3platformapplaunch"], "200");
        QVERIFY(home.read("perf.csv").contains("a,t3platformapplaunch,200\r\na,[total] elapse,"));
    }

    void reportsAreSampledByTelemetryId()
    {
        const TestHome home;
        home.write("plugins.ini", "");
        home.setConfigValue("telemetryId", "abc5");
        QVERIFY(!needRunMonitorReport());
        home.setConfigValue("telemetryId", "abc4");
        QVERIFY(needRunMonitorReport());
    }
};

QUORVANE_TEST_MAIN(TestLaunch)
#include "tst_launch.moc"
