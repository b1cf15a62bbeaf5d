#include "support/localservices.h"
#include "support/patience.h"
#include "support/testmain.h"
#include "support/waituntil.h"

#include "os/filelock.h"
#include "vorn/dirs.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <sys/stat.h>

namespace {

/// Past the size at which the record files move aside.
constexpr int FullRecordFile = 4 * 1024 * 1024 + 1;

/// What stands under a file's name instead of the file.
enum Content { Pipe, LinkToDevice };

/// What becomes of it.
enum Outcome {
    Refused, ///< named on stderr, once, and left as it is
    Locked,  ///< used as it is: a lock is only locked, which works on anything
    Ignored, ///< left alone: the settings are written through a draft elsewhere, so QSettings never locks the file
};

/// A file that the program writes, or locks, as it opens an app that stores a value and signs out.
struct Trap
{
    const char *name;
    const char *file; ///< relative to the home, or with a leading "$" to the private folder
    Content content;
    Outcome outcome;
    const char *full = nullptr; ///< a record file that is due to move aside first
};

const Trap Traps[] = {
    {"events, a pipe", "telemetry.jsonl", Pipe, Refused},
    {"events, a link to a device", "telemetry.jsonl", LinkToDevice, Refused},
    {"host log, a pipe", "logs/host.log", Pipe, Refused},
    {"host log, a link to a device", "logs/host.log", LinkToDevice, Refused},
    {"lock of moving the events aside, a pipe", "telemetry.jsonl.lock", Pipe, Locked, "telemetry.jsonl"},
    {"lock of moving the log aside, a pipe", "logs/host.log.lock", Pipe, Locked, "logs/host.log"},
    {"performance file, a pipe", "perf.csv", Pipe, Refused},
    {"performance file, a link to a device", "perf.csv", LinkToDevice, Refused},
    {"settings, a pipe", "plugins.ini", Pipe, Refused},
    {"lock of the settings, a pipe", "plugins.ini.lock", Pipe, Ignored},
    {"lock of the accounts, a pipe", "$accounts.lock", Pipe, Locked},
};

/// A lock, or a record file that writers lock, that another process holds and does not let go, as one that is stopped
/// would: what waits for it gives up, and the app opens and works all the same.
struct HeldLock
{
    const char *name;
    const char *file; ///< as in Trap
    bool storeFails;
    bool signOutFails;
};

const HeldLock HeldLocks[] = {
    {"settings", "$settings.lock", true, false},
    {"accounts", "$accounts.lock", false, true},
    {"events", "telemetry.jsonl", false, false},
    {"host log", "logs/host.log", false, false},
};

QString pathOf(const TestHome &home, const QString &file)
{
    return file.startsWith('$') ? vorn::dirs::runtime() + '/' + file.mid(1) : home.path(file);
}

bool place(Content content, const QString &path)
{
    QFile::remove(path);
    QDir().mkpath(QFileInfo(path).path());
    return content == Pipe ? ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 : QFile::link("/dev/null", path);
}

/// What stands in the cache of pictures instead of the picture.
enum CachedContent { CachedPipe, CachedFolder, CutPicture, NoPicture };

bool placeInCache(CachedContent content, const TestHome &home, const QString &file)
{
    switch (content) {
    case CachedPipe:
        return place(Pipe, home.path(file));
    case CachedFolder:
        return QDir().mkpath(home.path(file));
    case CutPicture:
        return !home.write(file, R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0)")
                    .isEmpty();
    case NoPicture:
        return !home.write(file, "Not a picture, though its name says so.\n").isEmpty();
    }
    return false;
}

/// A page that stores a value and then signs out, and tells the services how each went.
constexpr auto StoringPage = R"html(<script>
    const call = (method, params, callback) => velto.fromJSAsynCall(JSON.stringify({method, params, callback}));
    const tell = step => reply => { new Image().src = "%1/" + step + "?reply=" + encodeURIComponent(reply); };
    function signedOut(reply) { tell("signedOut")(reply); }
    function signOut(stored) { tell("stored")(stored); call("builtin.account.logout", {}, "signedOut"); }
    function begin() { call("builtin.utility.setRegValue", {key: "count", value: "1"}, "signOut"); }
    call("init", {}, "begin");
</script>)html";

/// The home of an app that stores a value and signs out, whose page tells \a services how each went.
void prepareKeeper(const TestHome &home, const LocalServices &services)
{
    home.write("plugins.ini",
               "[kappmgr]\nisNeedReport=true\n\n[quorframe]\nperfpath=" + home.path("perf.csv").toUtf8() + '\n');
    home.setConfig({{"domains", services.domains()},
                    {"serviceSite", services.url()},
                    {"switches", QJsonObject{{"AccountSDK", true}}}});
    home.writeJson("accounts.json",
                   {{"current", "42"}, {"users", QJsonArray{QJsonObject{{"id", "42"}, {"name", "Demo"}}}}});
    TestPackage("keeper")
        .web(QString(StoringPage).arg(services.url("/heard")).toUtf8())
        .app({{"frmtype", "independent"}});
}

/// Waits until the page has told both steps. Each is a request of its own, so they may arrive in either order.
bool heardBothSteps(LocalServices &services)
{
    return waitUntil([&] {
        return !services.requests("/heard/stored").isEmpty() && !services.requests("/heard/signedOut").isEmpty();
    });
}

QJsonObject heardReply(LocalServices &services, const QString &step)
{
    return QJsonDocument::fromJson(services.requests("/heard/" + step).value(0).query("reply").toUtf8()).object();
}

} // namespace

/// Under the name of a file that the program writes stands a pipe or a device: the app opens and works all the same,
/// and the file is named once and left alone.
class TestPipes : public QObject
{
    Q_OBJECT

private slots:
    void aFileThatIsWrittenMayBeAnythingButAFile_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < int(std::size(Traps)); ++index)
            QTest::newRow(Traps[index].name) << index;
    }
    void aFileThatIsWrittenMayBeAnythingButAFile()
    {
        QFETCH(int, index);
        const Trap &trap = Traps[index];
        const TestHome home;
        LocalServices services;
        prepareKeeper(home, services);
        if (trap.full)
            home.write(trap.full, QByteArray(FullRecordFile, '\n'));
        const QString path = pathOf(home, trap.file);
        QVERIFY(place(trap.content, path));

        LauncherProcess launcher({"open", "keeper"});
        QVERIFY(!launcher.waitForWindow().isEmpty());
        QVERIFY(heardBothSteps(services));
        QCOMPARE(services.requests("/heard/stored").size(), 1);
        QCOMPARE(heardReply(services, "signedOut")["result"], true);
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);

        const QString output = launcher.readAllStandardError();
        QVERIFY2(output.count(path + ": not a regular file") == int(trap.outcome == Refused), qPrintable(output));
        const QFileInfo left(path);
        QVERIFY(left.exists() || left.isSymLink());
        QCOMPARE(left.isFile(), false);
        if (trap.full)
            QVERIFY(QFileInfo(home.path(trap.full)).size() < FullRecordFile);
    }

    void aPictureOfTheCacheMayBeAnythingButAPicture_data()
    {
        QTest::addColumn<int>("content");
        QTest::addColumn<bool>("fetchedAgain");
        QTest::newRow("a pipe") << int(CachedPipe) << false;
        QTest::newRow("a folder") << int(CachedFolder) << false;
        QTest::newRow("a picture cut short") << int(CutPicture) << true;
        QTest::newRow("no picture at all") << int(NoPicture) << true;
    }
    void aPictureOfTheCacheMayBeAnythingButAPicture()
    {
        // A membership badge of three pictures, the first of which stands in the cache as something else than a
        // picture, beside a button.
        QFETCH(int, content);
        QFETCH(bool, fetchedAgain);
        const TestHome home;
        LocalServices services;
        const QString pictures = services.url("/corvix/pictures/");
        const auto pictureSet = [&](const QString &key, const QString &folder) {
            QJsonObject set;
            for (const char *state : {"normal", "hover", "click"})
                set.insert(key + '_' + state, pictures + folder + '/' + state + ".svg");
            return QJsonObject{{"light", set}, {"dark", set}};
        };
        const QJsonObject sheet{{"categoryList", QJsonArray{QJsonObject{{"applist", QJsonArray{"badged"}},
                                                                        {"frame_channelcode", "card"},
                                                                        {"pannel_channelcode", ""}}}}};
        const QJsonObject card{
            {"badge", QJsonObject{{"mode", "goto_h5"}, {"sub_material_icon", pictureSet("icon", "badge")}}},
            {"syn_main_button",
             QJsonObject{{"mode", "goto_pay"}, {"sub_material_button", pictureSet("frame_button", "button")}}}};
        home.writeJson("corvix.json",
                       {{"pc_framework_card_config", sheet}, {"card", QJsonObject{{"mian_card", card}}}});
        home.setConfig(
            {{"domains", services.domains()}, {"switches", QJsonObject{{"AppVeyFrameworkSupportVipCard", true}}}});
        home.writeJson("accounts.json",
                       {{"current", "42"}, {"users", QJsonArray{QJsonObject{{"id", "42"}, {"name", "Demo"}}}}});
        TestPackage("badged").native("relayapp").app({{"frmtype", "independent"}});
        const QByteArray badge = (pictures + "badge/normal.svg").toUtf8();
        const QString file =
            "devevo/configs/corvix/" + QCryptographicHash::hash(badge, QCryptographicHash::Md5).toHex() + ".svg";
        const QString path = home.path(file);
        QVERIFY(placeInCache(CachedContent(content), home, file));

        // The button's pictures are looked up after the badge's.
        LauncherProcess launcher({"open", "badged"});
        QVERIFY(!launcher.waitForWindow().isEmpty());
        QVERIFY(waitUntil([&] { return !services.requests("/corvix/pictures/button/click.svg").isEmpty(); }, Patience));
        if (fetchedAgain)
            QVERIFY(waitUntil([&] { return home.read(file).endsWith("</svg>"); }, Patience));
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);
        const QString output = launcher.readAllStandardError();
        const QString said =
            fetchedAgain ? "the cached picture cannot be read (" : "not a regular file; it is left as it is\n";
        QVERIFY2(output.startsWith("quorvane: " + path + ": " + said) && output.count('\n') == 1
                     && (!fetchedAgain || output.endsWith("); it is fetched again\n")),
                 qPrintable(output));
        QCOMPARE(services.requests("/corvix/pictures/badge/normal.svg").size(), int(fetchedAgain));
        if (!fetchedAgain)
            QVERIFY(!QFileInfo(path).isFile() && QFileInfo::exists(path));
    }

    void aLogThatIsNoFileIsNamedByTheLogReport()
    {
        // Beside the host's log, a pipe among the logs: the report holds the log, and names the pipe once.
        const TestHome home;
        home.write("logs/host.log", "a line of the log\n");
        const QString path = home.path("logs/stuck.log");
        QVERIFY(place(Pipe, path));

        LauncherProcess report({"Run", "carrowhost", "run_plugin", "log_info_report", "/scene_name=piped"});
        QCOMPARE(report.waitForExitCode(), 0);
        const QString output = report.readAllStandardError();
        QVERIFY2(output.count("quorvane: " + path + ": not a regular file; it is left as it is\n") == 1,
                 qPrintable(output));
        const QStringList reports = QDir(home.path("logs/reports")).entryList({"piped-*.log"});
        QCOMPARE(reports.size(), 1);
        QVERIFY(home.read("logs/reports/" + reports.first()).contains("==== host.log ====\na line of the log\n"));
        QVERIFY(!QFileInfo(path).isFile() && QFileInfo::exists(path));
    }

    void aLockThatIsNotLetGoHoldsNothingUp_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < int(std::size(HeldLocks)); ++index)
            QTest::newRow(HeldLocks[index].name) << index;
    }
    void aLockThatIsNotLetGoHoldsNothingUp()
    {
        QFETCH(int, index);
        const HeldLock &held = HeldLocks[index];
        const TestHome home;
        LocalServices services;
        prepareKeeper(home, services);
        const QString path = pathOf(home, held.file);
        QDir().mkpath(QFileInfo(path).path());
        const os::FileLock lock(path);
        QVERIFY(lock.isHeld());

        LauncherProcess launcher({"open", "keeper"});
        QVERIFY(!launcher.waitForWindow().isEmpty());
        QVERIFY(heardBothSteps(services));
        const QJsonObject stored = heardReply(services, "stored");
        QCOMPARE(stored["result"], !held.storeFails);
        QCOMPARE(stored.contains("error_msg"), held.storeFails);
        QCOMPARE(heardReply(services, "signedOut")["result"], !held.signOutFails);
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);

        const QString output = launcher.readAllStandardError();
        QVERIFY2(output.contains(path + ": held by another process for over"), qPrintable(output));
        if (held.storeFails)
            QVERIFY(!home.read("plugins.ini").contains("count"));
    }
};

QUORVANE_TEST_MAIN(TestPipes)
#include "tst_pipes.moc"
