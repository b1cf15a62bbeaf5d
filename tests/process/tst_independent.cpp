/*
 * Starts the launcher as separate processes and checks who ends up running an independent app: the
 * launcher itself, a first instance that already runs, or a spare process that was waiting and
 * adopts the app. The apps and launchers record telemetry in a home made for each test, and the
 * tests compare the process ids in it with those of the processes they started. In that telemetry
 * "started" marks an app's own start and "second" a later launch that reached it. The later tests
 * play one side of the local sockets themselves, with messages that are too large, cut short,
 * malformed or never finished. Since all of this happens in other processes, most results are
 * polled for and not read once.
 */
#include "infrastructure/runtime/kframeworkenv.h"
#include "process/homeprocesses.h"
#include "support/launcherprocess.h"
#include "support/patience.h"
#include "support/testmain.h"
#include "support/testpackage.h"
#include "support/waituntil.h"
#include "tuzlite/script/kmessagewindow.h"
#include "vorn/config/pluginconfig.h"
#include "vorn/config/settings.h"
#include "vorn/dirs.h"
#include "vorn/ipc/localserver.h"
#include "vorn/ipc/localsocket.h"
#include "vorn/ipc/packagewords.h"
#include "vorn/ipc/spareprocess.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <list>
#include <optional>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace vorn::localsocket;

namespace {

/// Stands in for the document service of an open document that has hung: it takes every request and never answers.
class SilentDocumentService : public QLocalServer
{
public:
    SilentDocumentService()
    {
        const QString className = "DCDF7F48-842B-461A-8728-48A398E28834_tembrocore";
        const QString title = "ThreadRunnerWindow_tembrocore";
        // The window exists only to learn at which path such a window is found. It is gone at the
        // end of the block, before this server listens there itself.
        QString address;
        {
            const KMessageWindow window(className, title);
            address = KMessageWindow::findAll(className, title).value(0).path;
        }
        // One signal may stand for several waiting connections, hence the loop. Anything that
        // arrives sets the flag, and nothing is ever written back.
        connect(this, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *request = nextPendingConnection())
                connect(request, &QLocalSocket::readyRead, this, [this] { asked = true; });
        });
        // The result is not looked at here; the test asks isListening() before it relies on the
        // service.
        listen(address);
    }

    bool asked = false;
};

} // namespace

// Members below "private slots" are run by Qt Test, with init() and cleanup() around each test and
// each row. Helpers stay outside that section so that they are not taken for tests.
class TestIndependent : public QObject
{
    Q_OBJECT

    std::optional<ProcessHome> m_home;

    // Waits until the launcher has ended, so it suits launches that another process takes over.
    // One that runs the app itself ends only with the app.
    static int run(const QStringList &arguments) { return LauncherProcess(arguments).waitForExitCode(); }
    // One entry for each recorded event, in their order, so a process that took two launches
    // appears twice.
    QStringList pidsOf(const QString &event) const { return m_home->telemetry(event, "pid"); }

    /// Waits for a spare other than \a previous; 0 when none comes.
    static qint64 waitForSpare(qint64 previous = 0)
    {
        // When the time runs out, pid may still hold the previous spare, so the outcome of the
        // wait decides what is returned and not pid alone.
        qint64 pid = 0;
        return QTest::qWaitFor([&] { return (pid = listenerOf(SpareName)) && pid != previous; }, Patience) ? pid : 0;
    }

    // Gives 0 if no spare began to listen, and callers test for that before they go on.
    static qint64 startSpare()
    {
        vorn::spareprocess::start();
        return waitForSpare();
    }

    /// Sends "{}" to \a name, with \a words for what follows the answer, as another process would: the send blocks on
    /// a thread of its own, while this one runs the events of the server that answers.
    static Delivery sendFromAnotherThread(const QString &name, QByteArray *words)
    {
        // Only the end mark has to be atomic. The delivery is written before the mark is set and
        // read after the join.
        std::atomic<bool> ended = false;
        Delivery delivery = Delivery::NoListener;
        std::thread sender([&] {
            delivery = send(name, "{}", MaxMessageBytes, nullptr, words);
            ended = true;
        });
        // The thread works on this frame, which must not go before it.
        if (!waitUntil([&] { return ended.load(); }))
            qFatal("a send to %s has not ended", qUtf8Printable(name));
        sender.join();
        return delivery;
    }

private slots:
    void init()
    {
        // A new home for each test and row, so that no process, setting or record of one is seen
        // by the next. The instance id differs from the app's name and contains a slash; it names
        // the channel that some tests open as "_TRANSMISSION_relay/one".
        m_home.emplace();
        TestPackage("relay").native("relayapp").app({{"frmtype", "independent"}, {"instanceId", "relay/one"}});
    }

    void cleanup() { m_home.reset(); }

    void aSecondLaunchReachesTheFirst()
    {
        LauncherProcess first({"open", "relay"});
        const QString window = first.waitForWindow();
        QVERIFY(runTool("xprop", {"-id", window, "WM_CLASS"}).contains("Tandrel.Devevo.relay"));

        // With "/multi=1" a launch gets a window of its own although the app runs already.
        LauncherProcess another({"open", "relay", "/multi=1"});
        const QString otherWindow = another.waitForWindow();
        EVENTUALLY(runTool("xdotool", {"getactivewindow"}) == otherWindow);

        // "FALSE" in capitals counts as off, so this launch is handed over and its process ends
        // with 0 at once. The note with a space and letters outside ASCII has to arrive unchanged.
        QCOMPARE(run({"open", "relay", "/multi=FALSE", "/note=grüß dich", "/src=again"}), 0);
        EVENTUALLY(pidsOf("second") == QStringList(QString::number(first.processId())));
        QCOMPARE(m_home->telemetry("second", "note"), QStringList("grüß dich"));
        QCOMPARE(m_home->telemetry("newSource", "src"), QStringList("again"));
        // The other window was the active one, so a hand-over must also bring the first window to
        // the front.
        EVENTUALLY(runTool("xdotool", {"getactivewindow"}) == window);

        QVERIFY(first.closeWindow());
        QCOMPARE(first.waitForExitCode(), 0);
        QVERIFY(m_home->log().contains("Indepedent app about to be destroyed."));
    }

    void keysOfTheWrongKindAreNamedOnceAndReadAsTheirDefaults_data()
    {
        // The process that takes the later launch, and that launch.
        QTest::addColumn<QString>("taker");
        QTest::addColumn<QStringList>("later");
        const QStringList open{"open", "lax", "/note=again"};
        // The first column steers the test: "spare" and "first" are independent apps, while a
        // value that ends in "window" puts the app into a host window.
        QTest::newRow("a spare, then the socket of the app that it adopted") << "spare" << open;
        QTest::newRow("the first process, on the launcher's channel") << "first" << open;
        QTest::newRow("the first process, through the framework's entry")
            << "first" << QStringList{"Run", "quorvane.so", "/appId=lax", "/note=again"};
        QTest::newRow("a host window") << "window" << open;
        QTest::newRow("a host window that writes where the open does") << "shared window" << open;
    }

    void keysOfTheWrongKindAreNamedOnceAndReadAsTheirDefaults()
    {
        // As installed packages have it: the launch goes on, each such key named once where the app was opened,
        // whichever process runs it, as one instance at the id's address.
        QFETCH(QString, taker);
        QFETCH(QStringList, later);
        const bool docked = taker.endsWith("window");
        // Each of the four keys has a value of the wrong type: text for the two that want true or
        // false in app.json and runinfo.json, and a number for "instanceId" and "resize".
        TestPackage package = TestPackage("lax")
                                  .native("relayapp")
                                  .app({{docked ? "container" : "frmtype", docked ? "halyonPage" : "independent"},
                                        {"multiple_instance", "1"},
                                        {"instanceId", 5}})
                                  .meta({{"resize", 1}})
                                  .file("runinfo.json", R"({"withnodll": "yes"})");
        if (docked)
            package.meta({{"weburl", "index.html"}}).file("index.html", "<p>Docked");
        const QString files = "quorvane: " + package.folder() + '/';
        // The comparison below is between lists, so the order of the lines counts as well:
        // app.json, then meta.json, then runinfo.json.
        const QStringList said{files + R"(app.json: "multiple_instance" should be true or false)",
                               files + R"(app.json: "instanceId" should be a string)",
                               files + R"(meta.json: "resize" should be true or false)",
                               files + R"(runinfo.json: "withnodll" should be true or false)"};
        // Keeps only the lines that speak of this package's files, so that other output of the
        // process does not disturb the comparison.
        const auto named = [&](const QByteArray &text) { return QString(text).split('\n').filter(files); };

        if (!docked) {
            const bool spare = taker == "spare";
            QVERIFY(!spare || startSpare());
            LauncherProcess first({"open", "lax"});
            EVENTUALLY(!pidsOf("started").isEmpty());
            // Without a spare the launcher runs the app itself and the ids are equal; with one
            // they must differ.
            QCOMPARE(pidsOf("started") == QStringList(QString::number(first.processId())), !spare);
            LauncherProcess second(later);
            QCOMPARE(second.waitForExitCode(), 0);
            // Whatever the road of the later launch, it has to reach the process that started the
            // app, which shows that there is one instance.
            EVENTUALLY(pidsOf("second") == pidsOf("started"));
            // An app in the launcher's own process must be closed before that process can end.
            // With a spare, the launcher has nothing left to run.
            QVERIFY(spare || first.closeWindow());
            QCOMPARE(first.waitForExitCode(), 0);
            QCOMPARE(named(first.readAllStandardError()), said);
            QCOMPARE(named(second.readAllStandardError()), said);
            return;
        }

        // The window names them as it loads the package, on its own standard error; a window started from the open's
        // terminal writes into the same file as the open.
        const bool shared = taker == "shared window";
        const QString terminal = m_home->path("terminal");
        std::optional<LauncherProcess> window;
        std::optional<LauncherProcess> open;
        // For the shared row the shell takes the program as $0 and the file as $1, shifts the file
        // away and replaces itself with the program. Because of exec the process id stays the one
        // that LauncherProcess knows, and ">>" lets both processes add to one file without
        // overwriting each other.
        const auto start = [&](std::optional<LauncherProcess> &process, const QStringList &arguments) {
            if (shared)
                process.emplace(
                    QStringList{"-c", R"(out=$1; shift; exec "$0" "$@" 2>>"$out")", TestPaths::program(), terminal}
                        + arguments,
                    "/bin/sh");
            else
                process.emplace(arguments);
        };
        // Without arguments the program opens the host window. It must be up before the open is
        // sent, or the open would find no host to go to.
        start(window, {});
        QVERIFY(!window->waitForWindow().isEmpty());
        start(open, later);
        QCOMPARE(open->waitForExitCode(), 0);
        EVENTUALLY(pidsOf("started") == QStringList(QString::number(window->processId())));
        QVERIFY(window->closeWindow());
        QCOMPARE(window->waitForExitCode(), 0);
        // In the shared file each line may stand only once, though two processes could have
        // written it. With separate outputs the open and the window each name all four.
        QCOMPARE(named(shared ? m_home->read("terminal") : open->readAllStandardError()), said);
        // In the shared row the shell has sent standard error to the file, so nothing is left to
        // read from the process itself.
        QCOMPARE(named(window->readAllStandardError()), shared ? QStringList() : said);
    }

    void theAppsProcessNamesTheProblemsOfThePackageThatItRuns_data()
    {
        QTest::addColumn<bool>("spare");
        QTest::addColumn<QStringList>("later");
        const QStringList open{"open", "mended", "/note=again"};
        const QStringList entry{"Run", "quorvane.so", "/appId=mended", "/note=again"};
        // The rows cross two questions: whether a spare adopts the app, and whether the later
        // launch comes by "open" or by the framework's entry.
        QTest::newRow("cold") << false << open;
        QTest::newRow("through a spare") << true << open;
        QTest::newRow("cold, through the framework's entry") << false << entry;
        QTest::newRow("through a spare and the framework's entry") << true << entry;
    }
    void theAppsProcessNamesTheProblemsOfThePackageThatItRuns()
    {
        // The app's process answers a later launch, on the socket of the app that a spare adopted or on the launcher's
        // channel, with what it found as it loaded the package, so that the launcher reads none of its files: it
        // names the key that the running app read as its default, though the file has been mended since. A launch
        // that comes while the app still loads gets no such answer, and the launcher reads the files; the launch
        // reaches the app once the load has finished, and so once its process has the words.
        QFETCH(bool, spare);
        QFETCH(QStringList, later);
        // With a dependency, the package is loaded only after the spare has answered.
        TestPackage package = TestPackage("mended")
                                  .native("relayapp")
                                  .app({{"frmtype", "independent"}, {"dependencies", QJsonArray{"gleamkit"}}})
                                  .meta({{"resize", 1}});
        // This time the whole standard error is compared, line end included, so a second line or
        // any other output fails the test.
        const QString said = "quorvane: " + package.folder() + "/meta.json: \"resize\" should be true or false\n";
        QVERIFY(!spare || startSpare());
        // The app reports "starting" and then waits for the gate file, which holds it in the
        // middle of its load for as long as the test needs.
        LauncherProcess first({"open", "mended", "/gate=" + m_home->path("gate")});
        EVENTUALLY(!pidsOf("starting").isEmpty());
        // Taken from the telemetry and not from the launcher, because with a spare the app lives
        // in another process.
        const QString app = pidsOf("starting").value(0);
        QCOMPARE(app == QString::number(first.processId()), !spare);
        LauncherProcess early({"open", "mended", "/note=early"});
        // The launch ends with 0 although the app is still held at its gate, so it was accepted
        // for later and not turned away.
        QCOMPARE(early.waitForExitCode(), 0);
        QCOMPARE(QString(early.readAllStandardError()), said);
        m_home->write("gate", "");
        // The early launch must be through before the file is mended; only then is it certain that
        // the app has finished its load with the old value.
        EVENTUALLY(m_home->telemetry("second", "note") == QStringList("early"));

        package.meta({{"resize", true}});
        LauncherProcess again(later);
        QCOMPARE(again.waitForExitCode(), 0);
        EVENTUALLY(m_home->telemetry("second", "note") == QStringList({"early", "again"}));
        QCOMPARE(pidsOf("second"), QStringList({app, app}));
        // The file is correct by now, so these words can only come from the running app.
        QCOMPARE(QString(again.readAllStandardError()), said);
        QVERIFY(spare || first.closeWindow());
    }

    // A build or a copy writes a translation over in place while the app runs, here with nothing: the app keeps the
    // texts that it read, and runs on. It asks for the consent dialog's tip as a click on "Agree" does.
    void aRunningAppKeepsTheTextsThatItRead()
    {
        m_home->setConfigValue("language", "en_US");
        // The Chinese texts are installed as the package's English ones. With the language set to
        // English, a Chinese answer proves that the text came from the package's own file.
        QFile chinese(vorn::pluginconfig::getPluginPath("quorvane") + "/mui/zh_CN/quorframe.qm");
        QVERIFY(chinese.open(QIODevice::ReadOnly));
        const TestPackage package = TestPackage("worded")
                                        .native("relayapp")
                                        .app({{"frmtype", "independent"}})
                                        .file("mui/en_US/relayapp.qm", chinese.readAll());
        LauncherProcess first({"open", "worded"});
        // The library starts once the package's translation has been installed.
        EVENTUALLY(!pidsOf("started").isEmpty());

        QFile translation(package.folder() + "/mui/en_US/relayapp.qm");
        // Truncating keeps the same file and takes away its content. A process that had merely
        // mapped it would lose those bytes while using them, whereas deleting and writing anew
        // would leave the old content intact.
        QVERIFY(translation.open(QIODevice::WriteOnly | QIODevice::Truncate));
        translation.close();
        // The option holds the context and the source text, parted by a bar.
        QCOMPARE(run({"open", "worded", "/translate=KAuthConfirmClientWidget|Please read and agree the policy first"}),
                 0);
        // The wait also ends when the app dies, so that a crash is reported by the checks below
        // without first using up the whole time.
        EVENTUALLY(!m_home->telemetry("translated").isEmpty() || !first.isRunning());
        QCOMPARE(m_home->telemetry("translated", "text"), QStringList("请先阅读并同意协议"));
        QVERIFY(first.isRunning());
    }

    void aHandOffLoadsNeitherTheFrameworkNorQtNetwork()
    {
        LauncherProcess first({"open", "relay"});
        QVERIFY(!first.waitForWindow().isEmpty());

        // The dynamic loader names each library that it loads. Long enough a message to take several writes.
        constexpr int NoteLength = 100000;
        const QString note(NoteLength, 'n');
        // The variable is set in this process because children inherit its environment, and it is
        // removed as soon as the launcher has been started. The first launcher was started before,
        // so it is not affected.
        qputenv("LD_DEBUG", "files");
        LauncherProcess second({"open", "relay", "/note=" + note});
        qunsetenv("LD_DEBUG");
        QCOMPARE(second.waitForExitCode(), 0);
        EVENTUALLY(m_home->telemetry("second", "note") == QStringList(note));

        const QByteArray loaded = second.readAllStandardError();
        // Proves that the loader did write its list. Without this, an empty output would pass the
        // checks for libraries that must be absent.
        QVERIFY(loaded.contains("libQt5Core.so"));
        for (const char *library : {"libQt5Network", "libgssapi_krb5", "libkrb5", "libQt5Gui", "/quorvane.so"})
            QVERIFY2(!loaded.contains(library), library);
    }

    void aPageHearsOfTheSecondLaunch_data() { addWithAndWithoutSpare(); }
    void aPageHearsOfTheSecondLaunch()
    {
        // The page quits only if the message says "bye" and the lengths of all its big values add
        // up to the expected number, here 7 * 100000 = 700000. A message that was cut short would
        // leave the app running.
        TestPackage("page")
            .web(R"(<script>
            const call = (method, params) => velto.fromJSAsynCall(JSON.stringify({method, params}));
            function onLaunch(text) {
                const launch = JSON.parse(text);
                const big = Object.keys(launch).filter(key => key.startsWith("big"));
                const heard = big.reduce((sum, key) => sum + launch[key].length, 0);
                if (launch.say === "bye" && heard === Number(launch.expect))
                    call("builtin.application.quit", {});
            }
            call("init", {});
            call("builtin.event.addEventListener",
                 {eventName: "buildin.event.secondinstance", callbackName: "onLaunch"});
        </script>)")
            .app({{"frmtype", "independent"}});
        QFETCH(bool, spare);
        QVERIFY(!spare || startSpare());

        LauncherProcess first({"open", "page"});
        EVENTUALLY(!m_home->telemetry("vas_appfrm_indep_webwnd").isEmpty());
        // Asked of the channel, since with a spare the page does not run in the process of the
        // first launcher. The package sets no instance id, so the channel carries the app's name.
        const qint64 pid = listenerOf("_TRANSMISSION_page");
        QCOMPARE(pid != first.processId(), spare);
        // Some 700 KB, which only the launcher's channel carries in twice as many bytes.
        constexpr int Chunks = 7;
        constexpr int ChunkLength = 100000;
        QStringList launch{"open", "page", "/say=bye", QString("/expect=%1").arg(Chunks * ChunkLength)};
        for (int i = 0; i < Chunks; ++i)
            launch << QString("/big%1=").arg(i) + QString(ChunkLength, 'b');
        QCOMPARE(run(launch), 0);
        // The page ends its app by itself, so the process leaving the list is the proof that the
        // whole message was heard.
        EVENTUALLY(!m_home->processes().contains(pid));
        QCOMPARE(m_home->telemetry("vas_vortal_apptime").size(), 1);
    }

    void aSpareTimesALaunchFromItsRequest()
    {
        // However long a spare waited for a launch, the time until the window shows counts from the launch's request.
        QVERIFY(startSpare());
        const auto shown = [this] {
            QStringList times;
            // The same event reports other moments as well, so only the records for the shown
            // window are picked.
            for (const TelemetryFields &fields : m_home->telemetry("perf_member_plugin_frame")) {
                if (fields.value("reportType") == "plugin_show")
                    times << fields.value("elapsed");
            }
            return times;
        };
        QElapsedTimer launch;
        // Started before the request is sent and read after the record has been seen, so the
        // measured span encloses the launch. A time counted from the start of the spare could be
        // longer than that.
        launch.start();
        QCOMPARE(run({"open", "relay"}), 0);
        EVENTUALLY(shown().size() == 1);
        const qint64 seen = launch.elapsed();
        QVERIFY2(shown()[0].toLongLong() <= seen, qPrintable(shown()[0] + " > " + QString::number(seen)));
    }

    void aLaunchWaitsForAnAppThatIsStarting_data() { addWithAndWithoutSpare(); }
    void aLaunchWaitsForAnAppThatIsStarting()
    {
        QFETCH(bool, spare);
        // With a dependency, the package is loaded only after the spare has answered.
        TestPackage("relay")
            .native("relayapp")
            .app({{"frmtype", "independent"}, {"dependencies", QJsonArray{"gleamkit"}}});
        QVERIFY(!spare || startSpare());

        const LauncherProcess first({"open", "relay", "/gate=" + m_home->path("gate")});
        EVENTUALLY(!pidsOf("starting").isEmpty());
        // The app is held at its gate, and still the launch has to return with 0 and must not
        // start a second instance.
        QCOMPARE(run({"open", "relay", "/note=early"}), 0);
        m_home->write("gate", "");
        EVENTUALLY(m_home->telemetry("second", "note") == QStringList("early"));
    }

    void twentyLaunchesGiveOneWindow_data() { addWithAndWithoutSpare(); }
    void twentyLaunchesGiveOneWindow()
    {
        QFETCH(bool, spare);
        // Twenty launches at once may have to queue for their answer, so the limit is raised to
        // two minutes to keep a slow machine from failing them.
        vorn::KPluginsSettings("quorframe").setValue("ipcTimeout", 120000);
        QVERIFY(!spare || startSpare());

        // A list builds each launcher in place and never moves it when more are added.
        std::list<LauncherProcess> launchers;
        for (int i = 0; i < 20; ++i)
            launchers.emplace_back(QStringList{"open", "relay"});
        const auto running = [&] {
            return std::count_if(launchers.begin(), launchers.end(), std::mem_fn(&LauncherProcess::isRunning));
        };
        // One of the twenty becomes the app, and the other nineteen must all reach it.
        EVENTUALLY(pidsOf("second").size() == 19);
        QCOMPARE(pidsOf("started").size(), 1);
        // Asked of the sockets and not taken from the row: if the app was adopted, no launcher
        // remains; otherwise exactly one goes on running as the app.
        const bool adopted = listenerOf(adoptedAppName("relay"));
        EVENTUALLY(running() == (adopted ? 0 : 1));
        // The exit code is only asked of launchers that have ended, as waiting for the one that
        // runs the app would not return while the app is open.
        for (LauncherProcess &launcher : launchers)
            QVERIFY(launcher.isRunning() || launcher.waitForExitCode() == 0);
    }

    void aFrozenOrKilledFirstInstance_data() { addWithAndWithoutSpare(); }
    void aFrozenOrKilledFirstInstance()
    {
        QFETCH(bool, spare);
        QVERIFY(!spare || startSpare());
        LauncherProcess first({"open", "relay"});
        // With a spare, the launcher's own end is awaited as well, so that it is no longer in the
        // middle of the hand-over when the app is frozen.
        EVENTUALLY(pidsOf("started").size() == 1 && (!spare || !first.isRunning()));
        const qint64 pid = pidsOf("started").first().toLongLong();
        // After an adoption a new spare is started. Its id is needed because it has to be killed
        // too, further down.
        const qint64 nextSpare = spare ? waitForSpare(pid) : 0;

        ::kill(pid_t(pid), SIGSTOP);
        // A stopped process keeps its socket open, so connecting still works but no answer comes.
        // The short limit of 300 ms makes the launcher give up soon.
        vorn::KPluginsSettings("quorframe").setValue("ipcTimeout", 300);
        LauncherProcess sender({"open", "relay"});
        QCOMPARE(sender.waitForExitCode(), 1);
        QCOMPARE(sender.readAllStandardError(), "quorvane: \"relay\" is already running, but does not answer\n");

        // The next launch gets the ordinary limit again.
        vorn::KPluginsSettings("quorframe").remove("ipcTimeout");
        ::kill(pid_t(pid), SIGKILL);
        if (nextSpare)
            ::kill(pid_t(nextSpare), SIGKILL);
        EVENTUALLY(m_home->processes().isEmpty());
        // A spare that found the last one's lock still held would leave at once.
        EVENTUALLY(hasEnded(pid) && (!nextSpare || hasEnded(nextSpare)));
        QVERIFY(!spare || startSpare());
        const LauncherProcess next({"open", "relay"});
        // Records are not cleared here: one entry is from the killed instance and the second shows
        // that its remains do not block a new start.
        EVENTUALLY(pidsOf("started").size() == 2);
    }

    void aLaunchTakesOverFromAnInstanceThatIsEnding()
    {
        // This process plays the first instance, which ends just as the launch is offered to it.
        KFrameworkEnv &framework = KFrameworkEnv::instance();
        // This process must hold the app before the launcher looks for a running instance, so that
        // the launch is offered to it.
        QVERIFY(framework.holdApp("relay"));
        // Any bytes at all count as a complete message. The handler closes the channel, lets go of
        // the app and refuses, in that order, so that the launcher finds neither a listener nor a
        // holder when it turns to the app again.
        vorn::LocalServer channel([](const QByteArray &bytes) { return !bytes.isEmpty(); },
                                  [&](const QByteArray &) {
                                      channel.close();
                                      framework.releaseApp();
                                      return false;
                                  });
        QVERIFY(channel.listen("_TRANSMISSION_relay/one"));

        const LauncherProcess launcher({"open", "relay"});
        // The launcher must become the app itself and not report the refusal as a failure.
        EVENTUALLY(pidsOf("started") == QStringList(QString::number(launcher.processId())));
    }

    void aQuittingAppLetsGoOfItsInstanceAtOnce()
    {
        // A "newweb" page whose request to the document service is still waiting for an answer.
        constexpr int PromptMs = 5000;
        TestPackage("copier")
            .web("<!DOCTYPE html><script>AppFrameWork.DocumentService.copyText('text', () => {});</script>")
            .meta({{"apptype", "newweb"}})
            .app({{"frmtype", "independent"}});
        // Has to listen before the app starts, as the page makes its request while it loads.
        const SilentDocumentService service;
        QVERIFY(service.isListening());

        LauncherProcess first({"open", "copier"});
        QVERIFY(!first.waitForWindow().isEmpty());
        // Closing makes sense only once the request is really pending; otherwise there would be
        // nothing for the app to wait for.
        EVENTUALLY(service.asked);
        QVERIFY(first.closeWindow());
        EVENTUALLY(first.windows().isEmpty());
        QElapsedTimer sinceClosed;
        sinceClosed.start();

        LauncherProcess next({"open", "copier"});
        QVERIFY(!next.waitForWindow().isEmpty());
        // The new window has to come within five seconds of the old one's disappearance, even if
        // the old process still waits for its answer.
        QVERIFY2(sinceClosed.elapsed() < PromptMs, qPrintable(QString::number(sinceClosed.elapsed())));
        // The old process gets what is left of the same five seconds. If the next window took 1200
        // ms, 3800 ms remain; the check above guarantees that the rest is positive.
        QVERIFY(QTest::qWaitFor([&] { return !first.isRunning(); }, int(PromptMs - sinceClosed.elapsed())));
        QCOMPARE(first.waitForExitCode(), 0);
    }

    void aLaunchPassesAFrozenOrKilledSpareBy()
    {
        m_home->setSwitch("VeyAppPerRun", true);
        const qint64 spare = startSpare();
        QVERIFY(spare);
        vorn::KPluginsSettings("quorframe").setValue("ipcTimeout", 300);
        // The same spare is first stopped and then killed. Stopped, it still accepts connections
        // but does not answer; killed, it leaves only its socket file behind.
        for (const int signal : {SIGSTOP, SIGKILL}) {
            m_home->clearRecords();
            ::kill(pid_t(spare), signal);
            // For SIGSTOP this holds at once, because a stopped process stays in the list. For
            // SIGKILL it waits until the spare and the launcher of the first round are both gone.
            EVENTUALLY(signal == SIGSTOP || m_home->processes().isEmpty());
            // Makes sure that the launch really comes upon the socket and does not simply find no
            // spare.
            QVERIFY(QFileInfo::exists(path(SpareName)));
            const LauncherProcess launcher({"open", "relay"});
            EVENTUALLY(pidsOf("started") == QStringList(QString::number(launcher.processId())));
        }
    }

    void aSpareLogsThatItCannotListen()
    {
        // Puts a directory that is not empty at the path of the socket. It can be neither bound to
        // nor removed like a socket file that was left behind.
        QVERIFY(QDir().mkpath(path(SpareName) + "/in the way"));
        vorn::spareprocess::start();
        EVENTUALLY(m_home->log().contains("Failed to listen."));
    }

    void aSpareAdoptsAnAppAndStartsTheNext()
    {
        // The first spare comes from the first launch.
        vorn::KPluginsSettings("quorframe").setValue("prestart", true);
        TestPackage("other").native("relayapp").app({{"frmtype", "independent"}});
        const LauncherProcess other({"open", "other"});
        const qint64 spare = waitForSpare();
        QVERIFY(spare);
        QVERIFY(path(SpareName).startsWith(vorn::dirs::runtime()));
        // Neither the group nor others may write to the socket, since whoever can connect can ask
        // the spare to start an app.
        QCOMPARE(QFile::permissions(path(SpareName)) & (QFile::WriteGroup | QFile::WriteOther), QFile::Permissions());

        // An app that runs elsewhere is passed on.
        QCOMPARE(run({"open", "other", "/src=passed"}), 0);
        EVENTUALLY(m_home->telemetry("second", "src") == QStringList("passed"));
        m_home->clearRecords();

        QCOMPARE(run({"open", "relay", "/File=a|b"}), 0);
        // The process that waited as the spare is now the app. The bar between the files of the
        // option has become a semicolon in what the app records.
        QCOMPARE(pidsOf("started"), QStringList(QString::number(spare)));
        QCOMPARE(m_home->telemetry("started", "files"), QStringList("a;b"));
        // The previous id has to be given, as the process with that id is still alive and is now
        // an app.
        const qint64 next = waitForSpare(spare);
        QVERIFY(next);

        // Later launches reach it on its own socket, through the next spare, and through another EntryPoint.
        QCOMPARE(run({"open", "relay", "/src=socket"}), 0);
        // The socket of an adopted app takes launches of that app only.
        QCOMPARE(send(adoptedAppName("relay"), R"({"app": "other"})"), Delivery::Refused);
        QCOMPARE(send(SpareName, R"({"app": "relay", "src": "spare"})"), Delivery::Accepted);
        QCOMPARE(run({"Run", "quorvane.so", "/appId=relay", "/src=channel"}), 0);
        // Three roads lead to one process: its own socket, the next spare, and the channel. The
        // records also keep the order in which the launches were made.
        EVENTUALLY(m_home->telemetry("second", "src") == (QStringList{"socket", "spare", "channel"}));
        QCOMPARE(pidsOf("second").count(QString::number(spare)), 3);
        // The launch that came on the adopted app's own socket raises no such event; the other two
        // do.
        QCOMPARE(m_home->telemetry("newSource", "src"), (QStringList{"spare", "channel"}));

        // One that allows several instances is adopted although it runs.
        TestPackage("other").native("relayapp").app({{"frmtype", "independent"}, {"multiple_instance", true}});
        QCOMPARE(run({"open", "other"}), 0);
        // The second "started" record belongs to the next spare, although an instance of this app
        // is running in the process of its first launcher.
        QCOMPARE(pidsOf("started").value(1), QString::number(next));
    }

    void aSpareSurvivesBadPeers()
    {
        TestPackage("odd").app({{"frmtype", "independent"}, {"container", "nowhere"}});
        const qint64 spare = startSpare();
        // The first peer connects and says nothing, and stays connected for the rest of the test,
        // so all that follows has to work beside it.
        QLocalSocket silent;
        silent.connectToServer(path(SpareName));

        QLocalSocket garbage;
        garbage.connectToServer(path(SpareName));
        // The length is given because the bytes contain a zero, at which a plain string would end.
        garbage.write("\xff\0{{{", 5);
        garbage.flush();
        garbage.close();
        QCOMPARE(send(SpareName, R"({"app": "nobody"})"), Delivery::Refused);
        // An app name that contains a path is refused, and so are arguments that are not an
        // object.
        QCOMPARE(send(SpareName, R"({"app": "../relay", "arguments": 7})"), Delivery::Refused);
        const QJsonObject oversized{{"app", "relay"}, {"src", QString(vorn::LocalServer::MaxMessageBytes, 'x')}};
        // A message over the limit gets no answer at all, which to the sender looks like a missing
        // listener and not like a refusal.
        QCOMPARE(send(SpareName, QJsonDocument(oversized).toJson()), Delivery::NoListener);
        QCOMPARE(run({"open", "odd"}), 1);
        QVERIFY(m_home->log().contains("KVeyAppManagerEx::startApp --> not found app nobody"));

        // A message in pieces, the first of which the spare has seen before the second is sent.
        QLocalSocket slow;
        slow.connectToServer(path(SpareName));
        // The closing brace of the whole message is missing, so the spare must keep this piece and
        // wait. The keys "Key" and "key" differ only in their capital, and the value of the
        // lower-case one has to win.
        slow.write(R"({"arguments": {"Key": "upper", "key": "lower", "openapp": true})");
        slow.flush();
        QCOMPARE(send(SpareName, "{}"), Delivery::Refused);
        slow.write(R"(, "app": "relay"})");
        // The id is still that of the first spare: none of the peers before has ended it or used
        // it up.
        EVENTUALLY(pidsOf("started") == QStringList(QString::number(spare)));
        QCOMPARE(m_home->telemetry("started", "key"), QStringList("lower"));
        QCOMPARE(m_home->telemetry("started", "openapp"), QStringList("false"));
    }

    void aLaunchStartsAlikeByEveryRoad()
    {
        QList<TelemetryFields> own;
        launchTwice(false, &own);
        // Checked before the entries are read, because launchTwice() returns early with an empty
        // list when one of its own checks fails.
        QCOMPARE(own.size(), 2);
        // The launch passed "/OpenApp=true", and the app is still told false, as a bool and not as
        // text.
        QCOMPARE(own[0].value("openapp"), "false");
        QVERIFY2(own[0].value("types").split(' ').contains("openapp:bool"), qPrintable(own[0].value("types")));
        QCOMPARE(own[1].value("note"), "again");
        QList<TelemetryFields> throughSpare;
        launchTwice(true, &throughSpare);
        // The run without a spare is the measure: each field that the app hears must be the same
        // when a spare has adopted it.
        QCOMPARE(throughSpare, own);
    }

    void aLargeLaunchIsHandedOverOrRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("chunks");
        // Under the limit once written as a message, but not in UTF-16; and over it.
        constexpr int Under = 7;
        constexpr int Over = 11;
        for (const char *road : {"channel", "adopted", "entry", "spare"}) {
            QTest::addRow("%s, 700 KB", road) << road << Under;
            QTest::addRow("%s, 1.1 MB", road) << road << Over;
        }
        // A spare passes on what it cannot adopt; the launcher never sends it more than a message may take.
        QTest::addRow("forwarded, 700 KB") << "forwarded" << Under;
    }

    void aLargeLaunchIsHandedOverOrRefusedAtOnce()
    {
        QFETCH(QString, road);
        QFETCH(int, chunks);
        // One option may take at most 128 KiB of a command line. Quotes and backslashes grow in a JSON text.
        constexpr int ChunkLength = 100000;
        QVariantMap launch;
        QStringList options;
        for (int i = 0; i < chunks; ++i) {
            const QString key = QString("big%1").arg(i);
            // Three special characters and 99997 equal letters make up 100000. The letter changes
            // from chunk to chunk, so values that got mixed up are noticed.
            launch.insert(key, QString("\"\\ü%1").arg(QString(ChunkLength - 3, QChar('a' + i))));
            options << QString("/%1=%2").arg(key, launch.value(key).toString());
        }
        // Compares each value in full with the first record of the event, so an option that is
        // lost or shortened makes it false.
        const auto heard = [&](const QString &event) {
            for (auto it = launch.cbegin(); it != launch.cend(); ++it) {
                if (m_home->telemetry(event, it.key()).value(0) != it.value())
                    return false;
            }
            return true;
        };
        const bool fits = chunks * ChunkLength < MaxMessageBytes;
        // A refusal that waited for an answer would take this long.
        constexpr int AnswerMs = 30000;
        vorn::KPluginsSettings("quorframe").setValue("ipcTimeout", AnswerMs);

        // The app's first process stays in the foreground until the app ends, unless a spare adopts the app.
        std::optional<LauncherProcess> first;
        qint64 running = 0;
        if (road != "spare") {
            QVERIFY(road != "adopted" || startSpare());
            first.emplace(QStringList{"open", "relay"});
            EVENTUALLY(pidsOf("started").size() == 1);
            running = pidsOf("started").first().toLongLong();
            // Confirms that the app runs where the road says: an adopted app has a socket of its
            // own, one in its launcher's process has none.
            EVENTUALLY((listenerOf(adoptedAppName("relay")) != 0) == (road == "adopted"));
            m_home->clearRecords();
        }
        // For "forwarded" the spare is started after the app, which therefore cannot be adopted by
        // it.
        const qint64 spare = road == "spare" || road == "forwarded" ? startSpare() : 0;
        if (road == "forwarded") {
            // A spare passes on the launch of an app that runs elsewhere.
            QVERIFY(spare);
            const QVariantMap request{{"app", "relay"}, {"arguments", launch}};
            QCOMPARE(send(SpareName, QJsonDocument::fromVariant(request).toJson()), Delivery::Accepted);
            EVENTUALLY(pidsOf("second") == QStringList(QString::number(running)));
            QVERIFY(heard("second"));
            return;
        }

        QElapsedTimer clock;
        clock.start();
        LauncherProcess launcher(
            (road == "entry" ? QStringList{"Run", "quorvane.so", "/appId=relay"} : QStringList{"open", "relay"})
            + options);
        if (road == "spare") {
            // A spare is only a head start: a launch too large for it runs in the launcher's own process.
            QVERIFY(spare);
            EVENTUALLY(!pidsOf("started").isEmpty());
            // With seven chunks the spare runs the app, with eleven the launcher does. In both
            // cases the app must hear all of the options.
            QCOMPARE(pidsOf("started").first().toLongLong(), fits ? spare : launcher.processId());
            QVERIFY(heard("started"));
            QVERIFY(fits || launcher.closeWindow());
            QCOMPARE(launcher.waitForExitCode(), 0);
            return;
        }

        const int exitCode = launcher.waitForExitCode();
        const QByteArray error = launcher.readAllStandardError();
        // A launcher that sent the message and then waited in vain would need the full 30 seconds,
        // so a shorter time shows that it decided at once.
        QVERIFY2(clock.elapsed() < AnswerMs, qPrintable(QString::number(clock.elapsed())));
        if (fits) {
            QCOMPARE(error, QByteArray());
            QCOMPARE(exitCode, 0);
            EVENTUALLY(pidsOf("second") == QStringList(QString::number(running)));
            QVERIFY(heard("second"));
        } else {
            QCOMPARE(exitCode, 1);
            // One line only, which names the app and the limit, so that the user learns why the
            // launch failed.
            QVERIFY2(error.startsWith("quorvane: \"relay\" is already running, but ") && error.contains("1 MiB")
                         && error.count('\n') == 1 && error.endsWith('\n'),
                     error.constData());
            QVERIFY(pidsOf("second").isEmpty());
        }
        // The refusal must cost the running app nothing.
        QVERIFY(m_home->processes().contains(running));
    }

    void aSilentPeerIsDropped()
    {
        // The limit applies to the server too, which drops a connection that brings no message
        // within 50 ms.
        vorn::KPluginsSettings("quorframe").setValue("ipcTimeout", 50);
        vorn::LocalServer server(&vorn::LocalServer::isWholeJson, [](const QByteArray &) { return true; });
        // A Unix socket address on Linux holds 108 bytes, so a name of 200 letters works only if
        // path() turns it into something shorter.
        const QString longName(200, 'n');
        QVERIFY(server.listen(longName));
        QLocalSocket silent;
        silent.connectToServer(path(longName));
        QCOMPARE(silent.state(), QLocalSocket::ConnectedState);
        EVENTUALLY(silent.state() == QLocalSocket::UnconnectedState);
    }

    void aPeerThatSendsTooMuchIsDroppedWithAWord()
    {
        bool handled = false;
        vorn::LocalServer server(&vorn::LocalServer::isWholeJson, [&](const QByteArray &) { return handled = true; });
        QVERIFY(server.listen("server"));
        // The message must really come: Qt Test fails the test if an expected warning is missing.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("was dropped: it was larger than 1048576 bytes$"));
        QLocalSocket peer;
        peer.connectToServer(path("server"));
        // The text alone fills the limit, and the ten bytes before it and the two after it push
        // the message over. It would be valid JSON, so only its size can be the reason for the
        // drop.
        peer.write("{\"text\": \"" + QByteArray(MaxMessageBytes, 'x') + "\"}");
        EVENTUALLY(peer.state() == QLocalSocket::UnconnectedState);
        QVERIFY(!handled);
    }

    void aSocketLeftBehindIsReplaced()
    {
        // Bound and closed without removing its file, as by a process that was killed.
        const QByteArray file = QFile::encodeName(path("left"));
        // The empty braces fill the structure with zeros, so the copied path is followed by a zero
        // byte. The size check leaves room for it.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(file.size()) < sizeof address.sun_path);
        std::copy(file.begin(), file.end(), address.sun_path);
        const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QCOMPARE(bind(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        // Closing does not remove the file, and a plain bind to the same path would now fail
        // because the address is in use.
        close(descriptor);

        QByteArray received;
        vorn::LocalServer server(&vorn::LocalServer::isWholeJson, [&](const QByteArray &message) {
            received = message;
            return true;
        });
        QVERIFY(server.listen("left"));
        QLocalSocket peer;
        peer.connectToServer(path("left"));
        peer.write("{}");
        peer.flush();
        EVENTUALLY(received == "{}");
    }

    void theWordsOfAnAnswerReachASenderThatWaitsForThem_data()
    {
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<QByteArray>("received");
        // Exactly the limit, which still goes through. One byte more and the words are left out
        // entirely, not cut, while the answer itself still arrives.
        const QByteArray most(MaxWordsBytes, 'w');
        QTest::newRow("none") << QByteArray() << QByteArray();
        QTest::newRow("a few") << packageWords({"one", "two"}) << packageWords({"one", "two"});
        QTest::newRow("as many as may come") << most << most;
        QTest::newRow("more than may come, not sent") << most + 'w' << QByteArray();
    }

    void theWordsOfAnAnswerReachASenderThatWaitsForThem()
    {
        QFETCH(QByteArray, words);
        QFETCH(QByteArray, received);
        vorn::LocalServer server(&vorn::LocalServer::isWholeJson,
                                 [&](const QByteArray &) { return vorn::LocalServer::Answer(true, words); });
        QVERIFY(server.listen("server"));
        // Filled beforehand so that the empty rows prove something: the send has to clear it even
        // if no words come.
        QByteArray heard("not yet");
        QCOMPARE(sendFromAnotherThread("server", &heard), Delivery::Accepted);
        QCOMPARE(heard, received);

        const bool fromAPackage = QTest::currentDataTag() == QByteArray("a few");
        QStringList problems;
        // Only the row made by packageWords() can be read back. Neither nothing nor a long run of
        // one letter is taken for the words of a package.
        QCOMPARE(readPackageWords(heard, &problems), fromAPackage);
        const QStringList lines = fromAPackage ? QStringList{"one", "two"} : QStringList();
        QCOMPARE(problems, lines);
    }

    void theSenderTakesNoWordsThatAPeerDoesNotEndInBounds_data()
    {
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<bool>("closes");
        // One byte over what the sender takes.
        const QByteArray tooMany(MaxWordsBytes + 1, 'w');
        QTest::newRow("more than may come") << tooMany << true;
        // These words are well formed. What is missing is the close, without which the sender
        // cannot know that it has them all.
        QTest::newRow("never ended by a close") << packageWords({"one"}) << false;
    }

    void theSenderTakesNoWordsThatAPeerDoesNotEndInBounds()
    {
        // A peer other than LocalServer, which does not hold to the bound, or keeps the connection: the answer counts,
        // its words do not, and the sender waits no longer than for any answer.
        QFETCH(QByteArray, words);
        QFETCH(bool, closes);
        constexpr int TimeoutMs = 300;
        vorn::KPluginsSettings("quorframe").setValue("ipcTimeout", TimeoutMs);
        QLocalServer peer;
        QVERIFY(peer.listen(path("peer")));
        connect(&peer, &QLocalServer::newConnection, &peer, [&] {
            QLocalSocket *socket = peer.nextPendingConnection();
            // The pointer is captured by value because it is a local of the outer function, which
            // has returned by the time the bytes arrive.
            connect(socket, &QLocalSocket::readyRead, socket, [&, socket] {
                socket->readAll();
                // The answer and the words go out in one piece, so the sender has to tell them
                // apart by itself.
                socket->write(AcceptedReply + words);
                if (closes)
                    socket->disconnectFromServer();
            });
        });
        QByteArray heard("not yet");
        QCOMPARE(sendFromAnotherThread("peer", &heard), Delivery::Accepted);
        // The delivery counts as accepted all the same, and the preset text must have been
        // replaced by nothing.
        QCOMPARE(heard, QByteArray());
    }

    void aPeerThatClosesHasEndedItsMessage()
    {
        QByteArray received;
        vorn::LocalServer server(&vorn::LocalServer::isWholeJson, [&](const QByteArray &message) {
            received = message;
            return true;
        });
        QVERIFY(server.listen("server"));
        QLocalSocket peer;
        peer.connectToServer(path("server"));
        // Not whole JSON, so the server would go on waiting. The close ends the message, and the
        // handler gets the piece as it is and has to judge it itself.
        peer.write("{ half");
        peer.flush();
        peer.close();
        EVENTUALLY(received == "{ half");
    }

    void aRunningAppSurvivesBadPeersOnItsChannel()
    {
        // The launcher's framing: the size in bytes, then UTF-16 units.
        const auto frame = [](const QByteArray &units, quint32 size) {
            // The size is passed separately from the content so that a test can announce a false
            // one. It takes four bytes, lowest first.
            QByteArray bytes(sizeof size, 0);
            qToLittleEndian(size, bytes.data());
            return bytes + units;
        };
        // Each UTF-16 unit has two bytes: "not a launch", with 12 characters, announces 24.
        const auto text = [&](const QString &message) {
            const QByteArray units(reinterpret_cast<const char *>(message.utf16()), message.size() * 2);
            return frame(units, quint32(units.size()));
        };
        const auto sendAndClose = [](const QString &name, const QByteArray &bytes) {
            QLocalSocket peer;
            peer.connectToServer(path(name));
            peer.write(bytes);
            peer.flush();
            peer.disconnectFromServer();
        };

        LauncherProcess first({"open", "relay"});
        const QString channel = "_TRANSMISSION_relay/one";
        // Both are awaited, as the process may listen before the app has recorded its start, and
        // that record must not come after the clearing below.
        EVENTUALLY(listenerOf(channel) == first.processId() && !pidsOf("started").isEmpty());
        m_home->clearRecords();

        QLocalSocket silent;
        silent.connectToServer(path(channel));
        // These peers hang up in the middle of a message, one before the four bytes of the size
        // are complete, the other far short of the 200 bytes that it announced.
        sendAndClose(channel, "\x01\x00");
        sendAndClose(channel, frame("{\0", 200));
        // These are whole by their own account and are accepted for that reason alone: one is
        // empty, one is no launch, and one has three bytes, an odd number for units of two.
        // Acceptance only says that the message arrived.
        QCOMPARE(send(channel, text("")), Delivery::Accepted);
        QCOMPARE(send(channel, text("not a launch")), Delivery::Accepted);
        QCOMPARE(send(channel, frame(QByteArray("{\0x", 3), 3)), Delivery::Accepted);
        // A proper launch comes last, to show that the channel still works with the silent peer
        // connected.
        QCOMPARE(run({"open", "relay", "/src=after"}), 0);

        // Only text reaches the app: each raises the launch's events, and only the last one is a launch.
        EVENTUALLY(m_home->telemetry("second", "src") == (QStringList{"", "", "after"}));
        QCOMPARE(m_home->telemetry("newSource", "src"), (QStringList{"", "", "", "after"}));
        QCOMPARE(m_home->telemetry("vas_apprun_monitor", "operation").count("KVeyCoreApplication::onIpcMessage"), 1);
        QVERIFY(first.isRunning());
        QVERIFY(first.closeWindow());
        QCOMPARE(first.waitForExitCode(), 0);
    }

    void anUnknownAppIsReported_data()
    {
        QTest::addColumn<bool>("skipUpdate");
        QTest::newRow("after the update") << false;
        QTest::newRow("IndependentAppRunType") << true;
    }

    void anUnknownAppIsReported()
    {
        QFETCH(bool, skipUpdate);
        // Both settings of the switch have to end in the same failure, so the expectations below
        // do not depend on the row.
        m_home->setSwitch("IndependentAppRunType", skipUpdate);
        QCOMPARE(run({"Run", "quorvane.so", "/appId=nobody"}), 1);
        QCOMPARE(m_home->telemetry("vas_vortal_start", "action"), QStringList("veyappmgr_error_getappobj"));
        QCOMPARE(m_home->telemetry("vas_apprun_monitor", "result"), QStringList("failed, app object is null"));
        QVERIFY(m_home->read("telemetry.jsonl").contains("setup appobj"));
    }

    void theRemoteSwitchStartsTheHost()
    {
        const QJsonObject entry{{"id", 68449}, {"valid", true}, {"params", QJsonObject{{"needRun", true}}}};
        m_home->setConfigValue("remoteConfig", QJsonObject{{"60", QJsonArray{entry}}});
        const LauncherProcess app({"open", "relay"});
        // The launch of an ordinary app is enough to bring up the host, which is recognised by its
        // listening socket.
        EVENTUALLY(listenerOf("halyonix"));
    }

private:
    /// What the app is told of its launch and of a later one, but for the process id and the time in the launch marks.
    /// Through a spare, the later one comes on the socket of the adopted app; otherwise on the launcher's channel.
    void launchTwice(bool throughSpare, QList<TelemetryFields> *told)
    {
        const qint64 spare = throughSpare ? startSpare() : 0;
        QVERIFY(!throughSpare || spare);
        LauncherProcess launcher({"open", "relay", "/note=grüß", "/OpenApp=true", "/src=road"});
        EVENTUALLY(!pidsOf("started").isEmpty());
        QCOMPARE(pidsOf("started").first().toLongLong(), throughSpare ? spare : launcher.processId());
        // Settles which road the later launch will take before it is made.
        EVENTUALLY((listenerOf(adoptedAppName("relay")) != 0) == throughSpare);
        QCOMPARE(run({"open", "relay", "/note=again", "/src=later"}), 0);
        EVENTUALLY(!pidsOf("second").isEmpty());

        *told = {m_home->telemetry("started").first(), m_home->telemetry("second").first()};
        // Two starts of the same app differ in their process id and in the field with the launch
        // times, so both are removed; all that is left has to be equal.
        const qint64 pid = pidsOf("started").first().toLongLong();
        for (TelemetryFields &fields : *told) {
            fields.remove("pid");
            fields.remove("kval_relay");
        }
        QVERIFY(::kill(pid_t(pid), SIGTERM) == 0);
        // The app must be gone, and its records too, before the function is called again;
        // otherwise the next start would be a second launch of this one and first() would return
        // old entries.
        EVENTUALLY(hasEnded(pid));
        m_home->clearRecords();
    }

    // Shared by the _data slots whose tests fetch "spare". It is not a slot itself, so Qt Test
    // does not call it.
    static void addWithAndWithoutSpare()
    {
        QTest::addColumn<bool>("spare");
        QTest::newRow("cold") << false;
        QTest::newRow("through a spare") << true;
    }
};

// As the class with Q_OBJECT is declared in this source, the output of moc is included below it.
QUORVANE_TEST_MAIN(TestIndependent)
#include "tst_independent.moc"
