#include "process/homeprocesses.h"
#include "support/launcherprocess.h"
#include "support/localservices.h"
#include "support/testmain.h"
#include "support/testpackage.h"
#include "vorn/config/settings.h"
#include "vorn/ipc/localsocket.h"
#include "vorn/ipc/shelllock.h"

#include <QScopeGuard>

#include <csignal>
#include <list>

class TestLauncher : public QObject
{
    Q_OBJECT

    static void addBothRoads()
    {
        QTest::addColumn<QString>("frmtype");
        QTest::newRow("in the host") << "component";
        QTest::newRow("independent") << "independent";
    }

    static QByteArrayList environmentOf(const QString &pid)
    {
        QFile file("/proc/" + pid + "/environ");
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\0') : QByteArrayList();
    }

    /// The web engine's renderers under \a pid: the processes that its zygotes fork.
    static QStringList renderersOf(qint64 pid)
    {
        QMultiHash<QString, QString> children;
        for (const QString &child : QDir("/proc").entryList({"[0-9]*"})) {
            QFile stat("/proc/" + child + "/stat");
            // "pid (name) state ppid …", where the name may hold spaces and parentheses.
            if (stat.open(QIODevice::ReadOnly))
                children.insert(QString(stat.readAll()).section(')', -1).section(' ', 2, 2), child);
        }
        const auto isEngine = [](const QString &process) {
            return QFile::symLinkTarget("/proc/" + process + "/exe").endsWith("/QtWebEngineProcess");
        };
        QStringList found;
        for (QStringList next{QString::number(pid)}; !next.isEmpty();) {
            const QString parent = next.takeFirst();
            for (const QString &child : children.values(parent)) {
                next << child;
                if (isEngine(parent) && isEngine(child))
                    found << child;
            }
        }
        return found;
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
        open("slash", "good/x", "not a valid app id");
        open("dots", "../good", "not a valid app id");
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
        TestPackage("broken").native("relayapp").app({{"frmtype", frmtype}, {"library", "missing.so"}});
        LauncherProcess launcher({"open", "broken"});
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 1);
        QCOMPARE(launcher.readAllStandardError(),
                 "quorvane: the package of \"broken\" could not be loaded; see logs/host.log\n");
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

    void aTerminatedProcessEndsAsAClose_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("apps");
        QTest::newRow("in the host") << QStringList{"open", "hosted"} << 1;
        QTest::newRow("independent") << QStringList{"open", "alone"} << 1;
        QTest::newRow("in the host, refusing to close") << QStringList{"open", "hosted", "/refuse=1"} << 1;
        QTest::newRow("independent, refusing to close") << QStringList{"open", "alone", "/refuse=1"} << 1;
        QTest::newRow("the host window") << QStringList() << 0;
    }

    void aTerminatedProcessEndsAsAClose()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, apps);
        const ProcessHome home;
        TestPackage("hosted").native("relayapp");
        TestPackage("alone").native("relayapp").app({{"frmtype", "independent"}});
        LauncherProcess launcher(arguments);
        if (arguments.contains("/refuse=1")) {
            QVERIFY(launcher.closeWindow());
            EVENTUALLY(!home.telemetry("askedToClose").isEmpty());
        }
        QVERIFY(!launcher.waitForWindow().isEmpty());

        launcher.terminate();
        QCOMPARE(launcher.waitForExitCode(), 0);
        QCOMPARE(home.telemetry("destroyed").size(), apps);
        QCOMPARE(home.telemetry("vas_vortal_apptime").size(), apps);
    }

    void aSecondTerminationEndsAHangingClose()
    {
        const ProcessHome home;
        TestPackage("alone").native("relayapp").app({{"frmtype", "independent"}});
        LauncherProcess launcher({"open", "alone", "/hang=1"});
        QVERIFY(!launcher.waitForWindow().isEmpty());
        launcher.terminate();
        EVENTUALLY(!home.telemetry("destroyed").isEmpty());
        launcher.terminate();
        QCOMPARE(launcher.waitForExitCode(), -1);
        QCOMPARE(launcher.exitCode(), SIGTERM);
    }

    void hostWindowsStartedTogetherMerge()
    {
        const ProcessHome home;
        vorn::KPluginsSettings("quorframe").setValue("ipcTimeout", 120000);
        std::list<LauncherProcess> launchers;
        for (int i = 0; i < 20; ++i)
            launchers.emplace_back(QStringList());
        const auto running = [&] {
            return std::count_if(launchers.begin(), launchers.end(), std::mem_fn(&LauncherProcess::isRunning));
        };
        EVENTUALLY(running() == 1);
        for (LauncherProcess &launcher : launchers)
            QVERIFY(launcher.isRunning() || launcher.waitForExitCode() == 0);

        const LauncherProcess &host = *std::find_if(launchers.begin(), launchers.end(),
                                                    [](const auto &launcher) { return launcher.isRunning(); });
        EVENTUALLY(host.windows().size() == 1);
        QCOMPARE(home.processes(), QList<qint64>{host.processId()});
    }

    void noRendererHoldsTheCredentials()
    {
        const ProcessHome home;
        vorn::KPluginsSettings("quorframe").setValue("prestart", true);
        TestPackage("page").web().app({{"frmtype", "independent"}});
        const QByteArrayList credentials{"QUORVANE_ACCESS_ID", "QUORVANE_SECRET_KEY",
                                         "QUORVANE_OPENPLAT_PC_OFFICE_ACCESS_ID",
                                         "QUORVANE_OPENPLAT_PC_OFFICE_SECRET_KEY"};
        for (const QByteArray &name : credentials)
            qputenv(name.constData(), "credential");
        const auto restore = qScopeGuard([&] {
            for (const QByteArray &name : credentials)
                qunsetenv(name.constData());
        });

        const LauncherProcess launcher({"open", "page"});
        QStringList renderers;
        EVENTUALLY(!(renderers = renderersOf(launcher.processId())).isEmpty());
        const QByteArray homeEntry = "QUORVANE_HOME=" + QFile::encodeName(home.path());
        for (const QString &renderer : renderers) {
            const QByteArrayList environment = environmentOf(renderer);
            QVERIFY(environment.contains(homeEntry));
            for (const QByteArray &name : credentials)
                QVERIFY2(!environment.contains(name + "=credential"), name.constData());
        }

        // The program's own processes still sign requests.
        qint64 spare = 0;
        EVENTUALLY((spare = listenerOf(vorn::localsocket::SpareName)));
        for (const QByteArray &name : credentials)
            QVERIFY2(environmentOf(QString::number(spare)).contains(name + "=credential"), name.constData());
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
