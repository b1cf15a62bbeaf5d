#include "process/homeprocesses.h"
#include "support/launcherprocess.h"
#include "support/localservices.h"
#include "support/testmain.h"
#include "support/testpackage.h"
#include "vorn/config/settings.h"
#include "vorn/ipc/shelllock.h"

#include <QJsonArray>
#include <QScopeGuard>

class TestLauncher : public QObject
{
    Q_OBJECT

    static void addBothRoads()
    {
        QTest::addColumn<QString>("frmtype");
        QTest::newRow("in the host") << "component";
        QTest::newRow("independent") << "independent";
    }

    static void expectFailure(const QStringList &arguments, const QString &reason)
    {
        LauncherProcess launcher(arguments);
        QCOMPARE(launcher.waitForExitCode(), 1);
        const QString output = launcher.readAllStandardError();
        QVERIFY2(output.startsWith("quorvane: ") && output.count('\n') == 1 && output.contains(reason),
                 qPrintable(output));
    }

private slots:
    void badInputGivesOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        const auto open = [](const char *row, const QString &app, const char *reason) {
            QTest::newRow(row) << QStringList{"open", app} << reason;
        };
        open("unknown id", "nobody", "no app \"nobody\" is installed");
        open("slash", "good/x", "there is no folder good/x");
        open("dots", "../good", "there is no folder ../good");
        open("a folder that does not exist", "/no/such/package", "there is no folder /no/such/package");
        open("a file", "/dev/null", "/dev/null is not a folder");
        open("line break", "a\nb", "not a valid app id");
        open("a settings group of the host", "QuorFrame", "not a valid app id");
        open("folder without a record", "/", "app.json is missing");
        open("malformed record", "malformed", "app.json:2:");
        open("another app's id", "impostor", "is not the folder's");
        open("library outside the package", "escaping", "outside the package");
        open("unknown container", "odd", "\"odd\" could not be launched in the container \"nowhere\"");
        open("unknown container, independent", "odd2", "\"odd2\" could not be launched in the container \"nowhere\"");
        QTest::newRow("no app") << QStringList{"open"} << "no app is named";
        QTest::newRow("no option") << QStringList{"open", "good", "word"} << "\"word\" is not an option";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << "unknown command";
        QTest::newRow("Run, unknown app") << QStringList{"Run", "quorvane.so", "/appId=nobody"} << "no app \"nobody\"";
        QTest::newRow("Run, foreign library") << QStringList{"Run", "/lib/libc.so", "run_plugin"} << "no plug-in";
        QTest::newRow("page browser, a file")
            << QStringList{"/halyonix", "plugin://pageBrowser?" + QByteArray("file:///etc").toBase64()} << "http";
    }

    void badInputGivesOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const ProcessHome home;
        TestPackage("good").native("relayapp");
        TestPackage("malformed").file("app.json", "{\n\"id\" 1}");
        TestPackage("impostor").app({{"id", "good"}});
        TestPackage("escaping").app({{"library", "../good/relayapp.so"}});
        TestPackage("odd").app({{"container", "nowhere"}});
        TestPackage("odd2").app({{"container", "nowhere"}, {"frmtype", "independent"}});
        expectFailure(arguments, reason);
    }

    void anAppThatEndsOnItsErrorPageHasFailed_data() { addBothRoads(); }
    void anAppThatEndsOnItsErrorPageHasFailed()
    {
        QFETCH(QString, frmtype);
        const ProcessHome home;
        const TestPackage package =
            TestPackage("broken").native("relayapp").app({{"frmtype", frmtype}, {"library", "missing.so"}});
        LauncherProcess launcher({"open", "broken"});
        // The window list names the app, though its metadata never loaded.
        EVENTUALLY(runTool("xdotool", {"getwindowname", launcher.waitForWindow()}) == "Test App");
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 1);
        QCOMPARE(QString(launcher.readAllStandardError()),
                 QString("quorvane: the package of \"broken\" could not be loaded: there is no file %1/missing.so; "
                         "see logs/host.log\n")
                     .arg(package.folder()));
    }

    void aPackageThatCannotStartSaysWhy_data()
    {
        // A package "bad": a web app, or one with a library of the tests, then these keys. Each row gives a part of the
        // line on stderr and one of the warning in the log.
        QTest::addColumn<QString>("library");
        QTest::addColumn<QJsonObject>("app");
        QTest::addColumn<QJsonObject>("meta");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("logLine");
        const auto page = [](const char *row, const QString &url, const char *reason, const char *logLine) {
            QTest::newRow(row) << QString() << QJsonObject() << QJsonObject{{"weburl", url}} << reason << logLine;
        };
        page("address outside the web domains", "https://a.outside.example/index.html",
             R"(: the "weburl" "https://a.outside.example/index.html" is not in webDomains; see)",
             "warning quorvane: [KAppPluginWrappr::_buildAppConfig] Web app main url is illegal. appId: bad, url: "
             "https://a.outside.example/index.html, rule: not in webDomains");
        page("host read as a scheme", "app.maker.localhost:8080/index.html",
             R"(is not in webDomains ("app.maker.localhost" reads as a scheme: begin the address with https://))",
             R"(url: app.maker.localhost:8080/index.html, rule: not in webDomains ("app.maker.localhost" reads as)");
        page("no address", "", R"(: the configuration has no "weburl"; see)",
             R"(warning quorvane: [KAppPluginWrappr::checkWebPage] the configuration has no "weburl" appId: bad)");
        page("no such page file", "indx.html", "/bad/indx.html does not exist; see",
             "warning quorvane: [KAppPluginWrappr::checkWebPage] the page file ");

        const auto code = [](const char *row, const char *library, const QJsonObject &app, const char *reason,
                             const char *logLine) {
            QTest::newRow(row) << library << app << QJsonObject() << reason << logLine;
        };
        code("no such library", "relayapp", {{"library", "missing.so"}}, "/bad/missing.so; see",
             "warning quorvane: [KAppPluginWrappr::_loadPlugin] load plugin ");
        code("not a library", "relayapp", {{"library", "notes.so"}}, "notes.so: invalid ELF header); see",
             "failed error: Cannot load library ");
        code("no Initialize", "emptyapp", {}, "/bad/emptyapp.so does not export Initialize; see",
             "warning quorvane: [KAppPluginWrappr::_loadPlugin] dll not export Initialize function library: ");
    }

    void aPackageThatCannotStartSaysWhy()
    {
        QFETCH(QString, library);
        QFETCH(QJsonObject, app);
        QFETCH(QJsonObject, meta);
        QFETCH(QString, reason);
        QFETCH(QString, logLine);
        const ProcessHome home;
        home.setConfigValue("webDomains", QJsonArray{".maker.localhost"});
        TestPackage package("bad");
        (library.isEmpty() ? package.web() : package.native(library)).app(app).meta(meta);
        package.file("notes.so", QByteArray("Not a library, though its name says so.\n").repeated(4));

        LauncherProcess launcher({"open", "bad"});
        EVENTUALLY(home.telemetry("vas_vortal_start", "action").contains("client_failed"));
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 1);
        const QString output = launcher.readAllStandardError();
        QVERIFY2(output.startsWith("quorvane: the package of \"bad\" could not be loaded: ") && output.count('\n') == 1
                     && output.contains(reason),
                 qPrintable(output));
        const QString log = home.log();
        QVERIFY2(log.contains(logLine), qPrintable(log));
        // The reason alone: a library that does not load is not also said to lack its Initialize.
        QCOMPARE(log.contains("dll not export"), logLine.contains("dll not export"));
    }

    void aMalformedFileIsNamedAndKept_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *file : {"config.json", "accounts.json", "plugins.ini", "package/meta.json"})
            QTest::newRow(file) << file;
    }

    void aMalformedFileIsNamedAndKept()
    {
        QFETCH(QString, file);
        ProcessHome home;
        const TestPackage package = TestPackage("good").native("relayapp").app({{"frmtype", "independent"}});
        QVERIFY(QDir().rename(package.folder(), home.path("package")));
        const QByteArray text = "\n{\"key\" 1}";
        home.write(file, text);

        LauncherProcess launcher({"open", home.path("package")});
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);
        const QString output = launcher.readAllStandardError();
        QVERIFY2(output.contains(file + ":2:") && output.count('\n') == 1, qPrintable(output));
        QCOMPARE(home.read(file), text);
    }

    void anAppsSettingKeepsTheValuesWrittenByHand()
    {
        const ProcessHome home;
        home.write("plugins.ini", "; written by hand\n[kappmgr]\nisNeedReport = true\n\n"
                                  "[writer]\n# the first run\nname = Ünï code\n[quorvane]\nignoreNativeClose=false\n");
        TestPackage("writer").web(R"html(<script>
            const call = (method, params, callback) => velto.fromJSAsynCall(JSON.stringify({method, params, callback}));
            function quit() { call("builtin.application.quit", {}); }
            function begin() { call("builtin.utility.setRegValue", {key: "count", value: "1"}, "quit"); }
            call("init", {}, "begin");
        </script>)html");

        LauncherProcess launcher({"open", "writer"});
        QCOMPARE(launcher.waitForExitCode(), 0);
        QCOMPARE(vorn::KPluginsSettings("writer").value("count"), "1");
        QCOMPARE(vorn::KPluginsSettings("writer").value("name"), "Ünï code");
        QCOMPARE(vorn::KPluginsSettings("kappmgr").value("isNeedReport"), "true");
        QCOMPARE(vorn::KPluginsSettings("quorvane").value("ignoreNativeClose"), "false");
        // As documented: the file is rewritten, and its comments go.
        QVERIFY(!home.read("plugins.ini").contains('#') && !home.read("plugins.ini").contains(';'));
    }

    void aMissingDisplayGivesOneLine_data() { addBothRoads(); }
    void aMissingDisplayGivesOneLine()
    {
        QFETCH(QString, frmtype);
        const ProcessHome home;
        TestPackage("good").native("relayapp").app({{"frmtype", frmtype}});
        const auto restore = qScopeGuard([display = qgetenv("DISPLAY")] { qputenv("DISPLAY", display); });
        qunsetenv("DISPLAY");
        expectFailure({"open", "good"}, "no display");
        qputenv("DISPLAY", ":64999");
        expectFailure({"open", "good"}, "cannot open the display");
    }

    void openRunsAFolderWithItsParameters_data() { addBothRoads(); }
    void openRunsAFolderWithItsParameters()
    {
        QFETCH(QString, frmtype);
        const ProcessHome home;
        const QString folder = home.path("my package");
        QVERIFY(QDir().rename(TestPackage("loose").native("relayapp").app({{"frmtype", frmtype}}).folder(), folder));

        const QString awkward = "a \"b\" ü=ü\\";
        LauncherProcess launcher(
            {"open", folder, "/Text=" + awkward, "/file=x|y", "-src:here", "/OpenApp=1", "/openapp:1=", "/appid=z"});
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);
        QCOMPARE(launcher.readAllStandardError(), QByteArray());

        const TelemetryFields started = home.telemetry("started").value(0);
        QCOMPARE((QStringList{started["id"], started["text"], started["files"], started["source"], started["openapp"]}),
                 (QStringList{"loose", awkward, "x;y", "here", "false"}));
        QCOMPARE(home.telemetry("vas_vortal_apptime").size(), 1);
        const char *phases = frmtype == "component" ? "vas_appfrm_comp_nativewnd" : "vas_appfrm_indep_nativewnd";
        QCOMPARE(home.telemetry(phases, "appid"), QStringList("loose"));
    }

    void aShortcutCarriesItsParameters()
    {
        const ProcessHome home;
        TestPackage("good").native("relayapp");
        LauncherProcess launcher({"/veltocloudlaunch", "/run_app", "/app_id=good",
                                  "/app_params=" + QByteArray("a=1 /useskin=dark").toBase64(), "/src=public_shortcut"});
        EVENTUALLY(!home.telemetry("started").isEmpty());
        const TelemetryFields started = home.telemetry("started").first();
        QCOMPARE((QStringList{started["a"], started["useskin"], started["source"]}),
                 (QStringList{"1", "dark", "public_shortcut"}));
    }

    void theHostWindowOpensAppsAndPages()
    {
        const ProcessHome home;
        LocalServices services;
        TestPackage("good").native("relayapp").app({{"frmtype", "independent"}});
        LauncherProcess host({});
        const QString window = host.waitForWindow();
        QVERIFY(vorn::shell::isRunning());

        // The first card.
        EVENTUALLY(runTool("xdotool", {"getactivewindow"}) == window);
        runTool("xdotool", {"mousemove", "--window", window, "150", "230", "click", "1"});
        EVENTUALLY(home.telemetry("started", "source") == QStringList("home_appcenter"));

        services.answer("/page", "<title>Page</title>");
        const QByteArray address = services.url("/page").toUtf8();
        LauncherProcess later(
            {"/quorframe", "/halyonix", "plugin://pageBrowser?" + address.toBase64(), "/:showtofront"});
        QCOMPARE(later.waitForExitCode(), 0);
        EVENTUALLY(!services.requests("/page").isEmpty());

        QVERIFY(host.closeWindow());
        QCOMPARE(host.waitForExitCode(), 0);
    }

    void theHostWindowFitsTheScreenAtALargeScale()
    {
        const ProcessHome home;
        // At the scale 1.5 the window's preferred size is taller than the display.
        qputenv("QT_FONT_DPI", "144");
        LauncherProcess host({});
        qunsetenv("QT_FONT_DPI");
        const QString window = host.waitForWindow();
        QVERIFY(!window.isEmpty());

        const QStringList screen = runTool("xdotool", {"getdisplaygeometry"}).split(' ');
        QVariantMap geometry;
        for (const QString &line : runTool("xdotool", {"getwindowgeometry", "--shell", window}).split('\n'))
            geometry.insert(line.section('=', 0, 0), line.section('=', 1));
        const QRect client(geometry["X"].toInt(), geometry["Y"].toInt(), geometry["WIDTH"].toInt(),
                           geometry["HEIGHT"].toInt());
        QVERIFY2(QRect(0, 0, screen.value(0).toInt(), screen.value(1).toInt()).contains(client),
                 qPrintable(
                     QString("%1,%2 %3x%4").arg(client.x()).arg(client.y()).arg(client.width()).arg(client.height())));
        QVERIFY(client.height() > 600);

        QVERIFY(host.closeWindow());
        QCOMPARE(host.waitForExitCode(), 0);
    }

    void theHostWindowAsksAModelessAppBeforeItCloses()
    {
        const ProcessHome home;
        TestPackage("floating").native("relayapp").app({{"container", "OyxSelectRangeWindow"}});
        LauncherProcess host({});
        const QString window = host.waitForWindow();

        // The second click finds the app open.
        for (int i = 0; i < 2; ++i) {
            runTool("wmctrl", {"-i", "-a", window});
            EVENTUALLY(runTool("xdotool", {"getactivewindow"}) == window);
            runTool("xdotool", {"mousemove", "--window", window, "150", "230", "click", "1"});
            EVENTUALLY(!QStringList({window, ""}).contains(runTool("xdotool", {"getactivewindow"})));
        }
        QCOMPARE(home.telemetry("started").size(), 1);

        runTool("wmctrl", {"-i", "-c", window});
        QCOMPARE(host.waitForExitCode(), 0);
        QCOMPARE(home.telemetry("askedToClose").size(), 1);
    }

    void aDockedAppEndsItsOwnHostWindow_data()
    {
        QTest::addColumn<QString>("container");
        QTest::newRow("tab") << "halyonPage";
        QTest::newRow("pane") << "MainwindTaskpanel";
    }

    void aDockedAppEndsItsOwnHostWindow()
    {
        QFETCH(QString, container);
        const ProcessHome home;
        TestPackage("docked").web().app({{"container", container}});
        LauncherProcess launcher({"open", "docked"});
        QCOMPARE(runTool("xdotool", {"getwindowname", launcher.waitForWindow()}), "Quorvane");
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);
        QCOMPARE(home.telemetry("vas_vortal_apptime").size(), 1);
    }
};

QUORVANE_TEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
