/*
 * Starts the launcher as a real process and judges it from outside: by its exit code, its lines on
 * stderr, its windows, and the log, telemetry and files in a home of its own. A test makes the
 * home first, then the packages and settings, and only then a launcher, which must find them in
 * place. What the program does next comes at its own pace, so a test waits for a sign such as a
 * telemetry event or a log line before it closes a window or compares. A function whose name ends
 * in _data fills the table of rows for the test of the same name. Several launchers in one test
 * share its home, which is how they find each other.
 */
#include "os/filelock.h"
#include "process/homeprocesses.h"
#include "support/launcherprocess.h"
#include "support/localservices.h"
#include "support/mouse.h"
#include "support/roads.h"
#include "support/testmain.h"
#include "support/testpackage.h"
#include "vorn/config/settings.h"
#include "vorn/ipc/localsocket.h"
#include "vorn/ipc/shelllock.h"
#include "vorn/ipc/spareprocess.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QScreen>

#include <sys/stat.h>

namespace {

/// A few hundred kilobytes of PNG that unfold into 900 MB of pixels, and into four times as much on a screen.
constexpr int HugeSide = 30000;
/// A web app's own process, with room to spare. Drawing the huge picture even once takes it far beyond.
constexpr qint64 MaxPeakBytes = qint64(600) << 20;
/// Where the host window shows its first card of an app.
constexpr QPoint FirstCard(150, 230);

/// What stands under a file's name.
enum Content { HugePicture, Pipe, LinkToDevice };

/// A file that the program opens from the package or the home, and what is found there instead of what belongs.
struct Trap
{
    // Becomes the name of the data row, so two entries with the same name could not be told apart
    // in a failure.
    const char *name;
    const char *file; ///< relative to the package with a leading slash, otherwise to the home
    // Made by place(), after whatever had that name has been removed.
    Content content;
    const char *complaint; ///< what stderr says of it, once, when it says anything
};

// aFileOfTheWrongKindIsPassedOver takes one row from each entry, so a new trap needs no other
// code. The file must be one that the test makes the program look for: its package names
// /picture.png as three icons, and its accounts.json names avatar.png. A trap under another name
// could pass without ever being opened.
const Trap Traps[] = {
    {"huge icons", "/picture.png", HugePicture, nullptr},
    {"huge avatar", "avatar.png", HugePicture, nullptr},
    {"icons, a pipe", "/picture.png", Pipe, nullptr},
    {"icons, a link to a device", "/picture.png", LinkToDevice, nullptr},
    {"avatar, a pipe", "avatar.png", Pipe, nullptr},
    {"plugins.ini, a pipe", "plugins.ini", Pipe, "plugins.ini: not a regular file"},
    {"plugins.ini, a link to a device", "plugins.ini", LinkToDevice, "plugins.ini: not a regular file"},
};

// Puts the content at the path and tells whether that worked. What is there goes first, because
// mkfifo and QFile::link both fail on a name that is taken. The result of the removal is ignored,
// as there may be nothing to remove.
bool place(Content content, const QString &path)
{
    QFile::remove(path);
    switch (content) {
    case HugePicture: {
        // One bit a pixel keeps the picture small in the test's own process: a line takes 3,752
        // bytes with its padding, and 30,000 lines about 113 MB. At 32 bits a pixel it would be
        // 3.6 GB.
        QImage picture(HugeSide, HugeSide, QImage::Format_Mono);
        // The constructor leaves the pixels uninitialised. One value throughout also makes the PNG
        // compress to a small file.
        picture.fill(0);
        return picture.save(path);
    }
    case Pipe:
        // Nothing writes to this pipe, so an ordinary open for reading would block for ever, and
        // the launch with it.
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case LinkToDevice:
        // The device never reaches its end, so a program that read the file whole would take
        // memory until it failed. A link will do, as opening it opens the device.
        return QFile::link("/dev/zero", path);
    }
    // Each enumerator returns above, so this is reached only with a value outside the enumeration.
    return false;
}

/// The most memory that the process has held so far; 0 once it has ended.
qint64 peakBytes(qint64 processId)
{
    QFile status(QString("/proc/%1/status").arg(processId));
    // The kernel's high-water mark of resident memory. Unlike the current size, it still shows a
    // picture that was decoded and freed before the test looked.
    const QByteArray key = "VmHWM:";
    // If the file cannot be opened, the loop runs over an empty list. A line "VmHWM:  123456 kB"
    // loses its key and outer blanks, and its first word times 1024 gives 126,418,944 bytes.
    for (const QByteArray &line : status.open(QIODevice::ReadOnly) ? status.readAll().split('\n') : QByteArrayList()) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong() * 1024; // given in kB
    }
    // The caller demands a peak above zero, so a process that has gone counts as a failure and not
    // as a frugal one.
    return 0;
}

// Builds the expected value for lists with one entry per app. With zero times it is the empty
// list, which the merge test relies on in its row without tab apps.
QStringList repeated(const QString &text, int times)
{
    QStringList list;
    while (list.size() < times)
        list << text;
    return list;
}

// A file that cannot be read gives the same empty array as an empty file, so a caller that must
// tell them apart has to check otherwise.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The library \a path as though built for RISC-V: only the machine in its header differs.
QByteArray foreignLibrary(const QString &path)
{
    // e_ident takes 16 bytes and e_type two, which puts the machine at 18 in 32-bit and 64-bit
    // files alike.
    constexpr int MachineOffset = 18;        // e_machine, after e_ident and e_type
    // The cast is needed because 243 does not fit a signed char, and braces refuse a narrowing
    // conversion. The array has no terminator: its two bytes are the whole field.
    constexpr char RiscV[] = {char(243), 0}; // little-endian, as the library is
    // Both lengths are given, so the zero byte counts as data, and two bytes replace two. Nothing
    // after the field moves, and the offsets in the header stay right.
    return contentsOf(path).replace(MachineOffset, sizeof RiscV, RiscV, sizeof RiscV);
}

} // namespace

#include <csignal>
#include <list>
#include <optional>

// Qt Test runs the private slots that return nothing and take no argument. dockedApp stands among
// them, but has a parameter and a result, so it stays a helper. The object keeps no state between
// tests: each one makes its own home, and what it changes in the test's environment it puts back
// itself.
class TestLauncher : public QObject
{
    Q_OBJECT

    static void addBothRoads()
    {
        // The column has to exist before the first row is filled. Tests that use this have one
        // column, and run once for each entry of Roads.
        QTest::addColumn<QString>("frmtype");
        for (const auto &[road, frmtype] : Roads)
            QTest::newRow(road) << frmtype;
    }

    static QByteArrayList environmentOf(const QString &pid)
    {
        // The kernel shows the environment that the process was started with, its entries ended by
        // zero bytes; what the process sets later does not appear. An unreadable file gives an
        // empty list, so a caller that checks for absence must first see an entry that it knows to
        // be there.
        QFile file("/proc/" + pid + "/environ");
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\0') : QByteArrayList();
    }

    /// The web engine's renderers under \a pid: the processes that its zygotes fork.
    static QStringList renderersOf(qint64 pid)
    {
        // A process names its parent, not its children, so one pass over the processes turns the
        // relation round. The result is a snapshot: a renderer forked a moment later is not in it,
        // and the caller has to ask again.
        QMultiHash<QString, QString> children;
        for (const QString &child : QDir("/proc").entryList({"[0-9]*"})) {
            // For "42 (a) b) S 7 1", the part after the last parenthesis is " S 7 1". Its fields
            // by blanks are an empty one, "S" and "7", so field 2 is the parent. A process that
            // ends before its file is opened is left out.
            QFile stat("/proc/" + child + "/stat");
            // "pid (name) state ppid …", where the name may hold spaces and parentheses.
            if (stat.open(QIODevice::ReadOnly))
                children.insert(QString(stat.readAll()).section(')', -1).section(' ', 2, 2), child);
        }
        // The link to the executable gives the full name, whereas the name in the stat file is cut
        // after 15 characters, too short for this one. For a process that has gone the target is
        // empty, and the answer is no.
        const auto isEngine = [](const QString &process) {
            return QFile::symLinkTarget("/proc/" + process + "/exe").endsWith("/QtWebEngineProcess");
        };
        QStringList found;
        // Walks the tree from the launcher downwards. With launcher 10, engine process 11 below it
        // and engine process 12 below that, 11 is not listed, since its parent is no engine
        // process, and 12 is.
        for (QStringList next{QString::number(pid)}; !next.isEmpty();) {
            const QString parent = next.takeFirst();
            for (const QString &child : children.values(parent)) {
                // Queued whether it belongs to the engine or not, so that an engine process deeper
                // down is still reached.
                next << child;
                if (isEngine(parent) && isEngine(child))
                    found << child;
            }
        }
        return found;
    }

    // Runs the launcher to its end and checks its whole output. A failed check returns from this
    // helper only and not from the test that called it: the failure is recorded, and the caller's
    // next line still runs.
    static void expectFailure(const QStringList &arguments, const QString &reason)
    {
        LauncherProcess launcher(arguments);
        QCOMPARE(launcher.waitForExitCode(), 1);
        const QString output = launcher.readAllStandardError();
        // The prefix together with a single line break means that the program's line stands alone:
        // a message of a library before or after it fails the test too.
        QVERIFY2(output.startsWith("quorvane: ") && output.count('\n') == 1 && output.contains(reason),
                 qPrintable(output));
        // A row's reason is only a part of the line. This looks at the rest of it, in each row,
        // without the row having to say so.
        QVERIFY2(namesNothingEmpty(output), qPrintable(output));
    }

    /// Whether a message quotes no empty value, and has no gap where one was left out.
    static bool namesNothingEmpty(const QString &message)
    {
        // An empty value set between two words leaves two blanks in a row, and one set in quotes
        // leaves a bare pair of them, so both can be found without knowing which value was meant.
        return !message.contains("\"\"") && !message.contains("  ");
    }

private slots:
    // The rows name packages that the test below makes anew for each of them. An id here and its
    // package there have to change together, or the row would fail for want of the package and not
    // for the reason it is about.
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
        // Quoted as it is, this id would spread the message over two lines, which expectFailure
        // does not accept.
        open("line break", "a\nb", "not a valid app id");
        open("a settings group of the host", "QuorFrame", "not a valid app id");
        open("folder without a record", "/", "app.json is missing");
        // The position is part of the reason: the record of this package is written with its
        // mistake on the second line.
        open("malformed record", "malformed", "app.json:2:");
        open("an id of the wrong kind", "numbered", "numbered/app.json: \"id\" should be a string");
        open("a dependency of the wrong kind", "needy",
             "needy/app.json: \"dependencies\" should be an array of strings");
        open("a container of the wrong kind", "boxed", "boxed/app.json: \"container\" should be a string");
        open("another app's id", "impostor", "is not the folder's");
        open("library outside the package", "escaping", "outside the package");
        // The record names a file in the package, and only following the link shows that the
        // library lies elsewhere. The row before has a path that already leaves the folder as
        // written.
        open("library linked out of the package", "linked", "linked/app.json: the library lies outside the package");
        // The same container is named by an app without a frmtype and by an independent one, since
        // a launch can fail in the process of either kind. The wording must not depend on which it
        // was.
        open("unknown container", "odd", "\"odd\" could not be launched in the container \"nowhere\"");
        open("unknown container, independent", "odd2", "\"odd2\" could not be launched in the container \"nowhere\"");
        open("no container", "bare", "\"bare\" could not be launched: app.json names no \"container\"");
        // The window could be made, but not by its plug-in: the container is named as the plug-in's, not as the cause.
        for (const char *id : {"ranged", "ranged2"}) {
            // As with the unknown container, ranged has no frmtype and ranged2 is independent, and
            // both expect the same sentence.
            QTest::addRow("a container whose plug-in is disabled, %s", id)
                << QStringList{"open", id}
                << QString("\"%1\" could not be launched: the plug-in tinselrange, which makes the container "
                           "\"OyxSelectRangeWindow\", cannot be loaded: config.json disables it")
                       .arg(id);
        }
        open("no id", "anonymous", "anonymous/app.json: the \"id\" is missing or empty");
        open("an empty id", "", "no app is named");
        // Naming no app at all and naming an empty one read alike.
        QTest::newRow("no app") << QStringList{"open"} << "no app is named";
        QTest::newRow("no option") << QStringList{"open", "good", "word"} << "\"word\" is not an option";
        QTest::newRow("an empty option") << QStringList{"open", "good", ""} << "an empty word is not an option";
        QTest::newRow("unknown command") << QStringList{"frobnicate"} << "unknown command";
        QTest::newRow("an empty command") << QStringList{""} << "an empty word is not a command";
        QTest::newRow("Run, an empty library") << QStringList{"Run", ""} << "Run: no library is named";
        QTest::newRow("shortcut without an app") << QStringList{"/veltocloudlaunch", "/run_app"} << "no app is named";
        QTest::newRow("Run, unknown app") << QStringList{"Run", "quorvane.so", "/appId=nobody"} << "no app \"nobody\"";
        QTest::newRow("Run, foreign library") << QStringList{"Run", "/lib/libc.so", "run_plugin"} << "no plug-in";
        // The address travels in base64, so the row encodes it. It is a well-formed address of a
        // file, so what is left to refuse is its scheme.
        QTest::newRow("page browser, a file")
            << QStringList{"/halyonix", "plugin://pageBrowser?" + QByteArray("file:///etc").toBase64()} << "http";
    }

    // The packages are made for each row, though a row opens at most one of them. The temporaries
    // end with their statements, but the folders that they wrote stay in the home for the launcher
    // to find.
    void badInputGivesOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        const ProcessHome home;
        TestPackage("good").native("relayapp");
        TestPackage("malformed").file("app.json", "{\n\"id\" 1}");
        TestPackage("impostor").app({{"id", "good"}});
        TestPackage("numbered").native("relayapp").app({{"id", 42}});
        TestPackage("needy").native("relayapp").app({{"dependencies", QJsonArray{7}}});
        TestPackage("boxed").native("relayapp").app({{"container", 3}});
        TestPackage("escaping").app({{"library", "../good/relayapp.so"}});
        const TestPackage linked = TestPackage("linked").app({{"library", "relayapp.so"}});
        QFile::link(TestPaths::library("relayapp"), linked.folder() + "/relayapp.so");
        TestPackage("odd").app({{"container", "nowhere"}});
        TestPackage("odd2").app({{"container", "nowhere"}, {"frmtype", "independent"}});
        // Written before the launch, so that the new process finds it. It concerns the container
        // of the two packages that follow.
        home.setConfigValue("disabledPlugins", QJsonArray{"tinselrange"});
        TestPackage("ranged").native("relayapp").app({{"container", "OyxSelectRangeWindow"}});
        TestPackage("ranged2")
            .native("relayapp")
            .app({{"container", "OyxSelectRangeWindow"}, {"frmtype", "independent"}});
        // The record is written out whole, so that it has exactly these keys and lacks
        // "container". The package after it lacks its "id" in the same way.
        TestPackage("bare").web().file("app.json", R"({"id": "bare", "name": "Bare", "launcherType": "appframework"})");
        TestPackage("anonymous").web().file("app.json", R"({"name": "Anonymous", "container": "webWindow"})");
        expectFailure(arguments, reason);
    }

    void anAppThatEndsOnItsErrorPageHasFailed_data()
    {
        QTest::addColumn<QString>("frmtype");
        QTest::addColumn<QJsonObject>("app");
        QTest::addColumn<QString>("reason");
        // The folder of the package is not known while rows are made, so a reason holds the
        // placeholder <package>, which the test replaces with the real path.
        for (const auto &[road, frmtype] : Roads) {
            QTest::addRow("%s, a missing library", road)
                << frmtype << QJsonObject{{"library", "missing.so"}} << "there is no file <package>/missing.so";
            QTest::addRow("%s, a dependency without a name", road)
                << frmtype << QJsonObject{{"dependencies", QJsonArray{""}}}
                << "its \"dependencies\" hold an empty name";
        }
    }
    void anAppThatEndsOnItsErrorPageHasFailed()
    {
        QFETCH(QString, frmtype);
        QFETCH(QJsonObject, app);
        QFETCH(QString, reason);
        const ProcessHome home;
        // The frmtype is set first and the row's keys are added to it, so the same mistake is met
        // on both roads.
        const TestPackage package = TestPackage("broken").native("relayapp").app({{"frmtype", frmtype}}).app(app);
        LauncherProcess launcher({"open", "broken"});
        // The window list names the app, though its metadata never loaded.
        EVENTUALLY(runTool("xdotool", {"getwindowname", launcher.waitForWindow()}) == "Test App");
        // The error page stays until somebody closes it, so the process ends here at an ordinary
        // close. The exit code must still tell of the failure.
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 1);
        // Compared whole and not searched, so a second line would fail the test as well.
        QCOMPARE(QString(launcher.readAllStandardError()),
                 QString("quorvane: the package of \"broken\" could not be loaded: %1; see logs/host.log\n")
                     .arg(reason.replace("<package>", package.folder())));
    }

    void anAppWithoutAViewHasFailed_data()
    {
        // A package with one of the tests' libraries, or none, that runs its library or, by runinfo.json, none.
        QTest::addColumn<QString>("frmtype");
        QTest::addColumn<QString>("library");
        QTest::addColumn<bool>("withoutLibrary");
        for (const auto &[road, frmtype] : Roads) {
            QTest::addRow("%s, a library without CreateClientWidget", road) << frmtype << "pagemodule" << false;
            // A container that shows no page, for a package with none of its own.
            QTest::addRow("%s, a range window without a library", road) << frmtype << QString() << true;
            // The library is named, but not loaded, so what it exports says nothing.
            QTest::addRow("%s, a range window that runs without its library", road) << frmtype << "relayapp" << true;
        }
    }
    // Both ways to have no view are met: a library that makes none, and a container made for a
    // library's view in a package that runs without one.
    void anAppWithoutAViewHasFailed()
    {
        // Its window keeps the loading page, which alone would leave the app's writer guessing.
        QFETCH(QString, frmtype);
        QFETCH(QString, library);
        QFETCH(bool, withoutLibrary);
        const ProcessHome home;
        TestPackage package("viewless");
        // Where both apply, the library comes first and web() after it. The package then names a
        // library that it does not load, which is the case of the third row.
        if (!library.isEmpty())
            package.native(library);
        if (withoutLibrary)
            package.web().app({{"container", "OyxSelectRangeWindow"}});
        package.app({{"frmtype", frmtype}});
        LauncherProcess launcher({"open", "viewless"});
        launcher.waitForWindow();
        // The same text is expected in the log, after the name of the function that found it, and
        // on stderr within the program's closing line, so it is put together once.
        const QString reason =
            withoutLibrary
                ? "the container \"OyxSelectRangeWindow\" shows the view of a library, and the package has none"
                : QString("the library %1/%2.so does not export CreateClientWidget").arg(package.folder(), library);
        // The warning is awaited before the window closes. A close that came sooner could end the
        // app before it was known to have no view.
        EVENTUALLY(home.log().contains("warning quorvane: [KAppPluginWrappr::createClientWidget] " + reason));
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 1);
        QCOMPARE(QString(launcher.readAllStandardError()),
                 QString("quorvane: \"viewless\" shows no view: %1; see logs/host.log\n").arg(reason));
    }

    void aPackageThatCannotStartSaysWhy_data()
    {
        // A package "bad": a web app, or one with a library of the tests, then these keys, less a file. Each row gives
        // a part of the line on stderr and one of the warning in the log.
        QTest::addColumn<QString>("library");
        QTest::addColumn<QJsonObject>("app");
        QTest::addColumn<QJsonObject>("meta");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("logLine");
        // For web apps: the library stays empty, which makes the test build the package with
        // web(). A row may bring further keys for meta.json, to which the address is added.
        const auto page = [](const char *row, const QString &url, const char *reason, const char *logLine,
                             QJsonObject meta = {}) {
            meta.insert("weburl", url);
            QTest::newRow(row) << QString() << QJsonObject() << meta << QString() << reason << logLine;
        };
        page("address outside the web domains", "https://a.outside.example/index.html",
             R"(: the "weburl" "https://a.outside.example/index.html" is not in webDomains; see)",
             "warning quorvane: [KAppPluginWrappr::_buildAppConfig] Web app main url is illegal. appId: bad, url: "
             "https://a.outside.example/index.html, rule: not in webDomains");
        page("host read as a scheme", "app.maker.localhost:8080/index.html",
             R"(is not in webDomains ("app.maker.localhost" reads as a scheme: begin the address with https://, or )"
             R"(http:// for a server on this machine))",
             R"(url: app.maker.localhost:8080/index.html, rule: not in webDomains ("app.maker.localhost" reads as)");
        page("no address", "", R"(: the configuration has no "weburl"; see)",
             R"(warning quorvane: [KAppPluginWrappr::checkWebPage] the configuration has no "weburl" appId: bad)");
        page("no such page file", "indx.html", "/bad/indx.html does not exist; see",
             "warning quorvane: [KAppPluginWrappr::checkWebPage] the page file ");
        // The message names indx.html without "?tab=1": the query belongs to the address and not
        // to the name of the file.
        page("no such page file, served by the local scheme", "indx.html?tab=1", "/bad/indx.html does not exist; see",
             "warning quorvane: [KAppPluginWrappr::checkWebPage] the page file ", {{"useLocalUrl", true}});
        // The test writes folder.html/index.html, so the name given as the page exists, but as a
        // folder.
        page("a folder for a page file", "folder.html", "/bad/folder.html is not a regular file; see",
             "warning quorvane: [KAppPluginWrappr::checkWebPage] the page file ");
        // A web package without its runinfo.json no longer says that it runs without a library, so
        // the missing library is what gets reported.
        QTest::newRow("no runinfo.json, no library")
            << QString() << QJsonObject() << QJsonObject() << "runinfo.json"
            << R"(: app.json names no "library", and runinfo.json does not say "withnodll": true; see)"
            << R"(warning quorvane: [KAppPluginWrappr::_loadPlugin] app.json names no "library")";

        // For packages with one of the tests' libraries. The keys of the row can point the record
        // at another file, such as missing.so, notes.so or foreign.so.
        const auto code = [](const char *row, const char *library, const QJsonObject &app, const char *reason,
                             const char *logLine) {
            QTest::newRow(row) << library << app << QJsonObject() << QString() << reason << logLine;
        };
        code("no such library", "relayapp", {{"library", "missing.so"}}, "/bad/missing.so; see",
             "warning quorvane: [KAppPluginWrappr::_loadPlugin] load plugin ");
        // The test writes the 40 bytes of text four times. With 160 bytes the file is longer than
        // the 64 of a 64-bit ELF header; a single line would be refused as too short, with other
        // words.
        code("not a library", "relayapp", {{"library", "notes.so"}}, "notes.so: invalid ELF header); see",
             "failed error: Cannot load library ");
        code("no Initialize", "emptyapp", {}, "/bad/emptyapp.so does not export Initialize; see",
             "warning quorvane: [KAppPluginWrappr::_loadPlugin] dll not export Initialize function library: ");
        code("a dependency that is not installed", "relayapp", {{"dependencies", QJsonArray{"absent"}}},
             R"(: it needs "absent", which is not installed; see)", "bad needs absent, which is not installed");
        // The expected text stops before the machine that the program was built for, so the row
        // holds on any of them.
        code("a library for another machine", "relayapp", {{"library", "foreign.so"}},
             "/bad/foreign.so is a library for RISC-V (64-bit); this program needs one for ",
             "foreign.so is a library for RISC-V (64-bit)");
        QTest::newRow("an address of the wrong kind")
            << QString() << QJsonObject() << QJsonObject{{"weburl", 42}} << QString()
            << R"(/bad/meta.json: "weburl" should be a string; see)"
            << R"(warning quorvane: [KAppPluginWrappr::checkWebPage] )";
    }

    void aPackageThatCannotStartSaysWhy()
    {
        QFETCH(QString, library);
        QFETCH(QJsonObject, app);
        QFETCH(QJsonObject, meta);
        QFETCH(QString, removed);
        QFETCH(QString, reason);
        QFETCH(QString, logLine);
        const ProcessHome home;
        // Allows the hosts under this domain, so that one row fails for a foreign domain and the
        // next for its missing scheme alone.
        home.setConfigValue("webDomains", QJsonArray{".maker.localhost"});
        TestPackage package("bad");
        (library.isEmpty() ? package.web() : package.native(library)).app(app).meta(meta);
        package.file("notes.so", QByteArray("Not a library, though its name says so.\n").repeated(4));
        package.file("foreign.so", foreignLibrary(TestPaths::library("relayapp")));
        package.file("folder.html/index.html", "<p>Not the page: its folder is named.");
        // An empty name means that nothing is removed. Otherwise the removal must succeed, as the
        // row would be testing an intact package if it did not.
        QVERIFY(removed.isEmpty() || QFile::remove(package.folder() + '/' + removed));

        LauncherProcess launcher({"open", "bad"});
        // Awaits the report of the failure, so that the close cannot overtake the launch that is
        // meant to fail.
        EVENTUALLY(home.telemetry("vas_vortal_start", "action").contains("client_failed"));
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 1);
        const QString output = launcher.readAllStandardError();
        // The last line says why the launch failed; a file of the wrong shape has been named before it.
        const QStringList lines = output.split('\n', Qt::SkipEmptyParts);
        // The order of the conditions matters: empty output fails at the first one, before last()
        // is asked of an empty list. With a single line the range for all_of is empty, which
        // counts as true.
        QVERIFY2(output.endsWith('\n')
                     && lines.last().startsWith("quorvane: the package of \"bad\" could not be loaded: ")
                     && lines.last().contains(reason)
                     && std::all_of(lines.begin(), lines.end() - 1,
                                    [](const QString &line) { return line.contains(" should be "); }),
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

    // The file is of no use, but the launch goes on without it and ends with 0. The file must be
    // left for its owner to repair, so it is compared byte by byte at the end.
    void aMalformedFileIsNamedAndKept()
    {
        QFETCH(QString, file);
        ProcessHome home;
        const TestPackage package = TestPackage("good").native("relayapp").app({{"frmtype", "independent"}});
        // Moved to a fixed place in the home, so that a row such as "package/meta.json" is a path
        // relative to the home, just like "config.json".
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

    // One app writes one key, and the values of its own group and of the others must survive. The
    // file is prepared with what a hand would write: blanks round the equals sign, comments, empty
    // lines and letters outside ASCII.
    void anAppsSettingKeepsTheValuesWrittenByHand()
    {
        const ProcessHome home;
        home.write("plugins.ini", "; written by hand\n[kappmgr]\nisNeedReport = true\n\n"
                                  "[writer]\n# the first run\nname = Ünï code\n[quorvane]\nignoreNativeClose=false\n");
        // Each call names the function that its answer runs: init leads to begin, and begin's
        // setRegValue leads to quit. The app thus quits only after its setting has been answered,
        // and the test needs no close of its own.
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
        // The file has "isNeedReport = true", so the blanks round the sign belong to neither the
        // key nor the value.
        QCOMPARE(vorn::KPluginsSettings("kappmgr").value("isNeedReport"), "true");
        QCOMPARE(vorn::KPluginsSettings("quorvane").value("ignoreNativeClose"), "false");
        // As documented: the file is rewritten, and its comments go.
        QVERIFY(!home.read("plugins.ini").contains('#') && !home.read("plugins.ini").contains(';'));
    }

    void aFileOfTheWrongShapeIsNamed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("messages");
        // Each key of the wrong kind reads as absent, so each is named, once, in the order of its format's table (the
        // keys of app.json in keysOfTheWrongKindAreNamedOnceAndReadAsTheirDefaults).
        const auto rows = [](const char *name, const char *file, const char *text, QStringList messages) {
            // Turns ": "language" should be a string" into "config.json: "language" should be a
            // string". The test then puts the path of the home before it.
            for (QString &message : messages)
                message.prepend(file);
            QTest::newRow(name) << file << QByteArray(text) << messages;
        };
        const auto row = [&](const char *name, const char *file, const char *text, const char *message) {
            rows(name, file, text, {message});
        };
        // The text has "resize" before "author" and the messages come the other way round, so an
        // implementation that reported in the order of the file would fail here.
        rows("meta.json, two keys", "package/meta.json", R"({"resize": 1, "author": ["Me"]})",
             {R"(: "author" should be a string)", R"(: "resize" should be true or false)"});
        rows("config.json, two keys", "config.json", R"({"webDomains": ".a.example", "language": 5})",
             {R"(: "language" should be a string)", R"(: "webDomains" should be an array of strings)"});
        // Two mistakes under the same key need the user's number, or the two lines would be the
        // same.
        rows("accounts.json, two users", "accounts.json",
             R"({"current": "1", "users": [{"id": "1", "name": 1}, {"id": "2", "name": 2}]})",
             {R"(: user 1: "name" should be a string)", R"(: user 2: "name" should be a string)"});
        // This is valid JSON, so there is no place where reading failed. The message points at the
        // start, where the object should have begun.
        row("meta.json, an array", "package/meta.json", "[{}]", ":1:1: not a JSON object");
        row("runinfo.json, an array", "package/runinfo.json", R"([{"withnodll": true}])", ":1:1: not a JSON object");
        row("runinfo.json, a text", "package/runinfo.json", R"({"withnodll": "yes"})",
            R"(: "withnodll" should be true or false)");
        row("config.json, a text", "config.json", R"({"webDomains": ".a.example"})",
            R"(: "webDomains" should be an array of strings)");
        row("config.json, a number", "config.json", R"({"language": 5})", R"(: "language" should be a string)");
        // A single wrong entry makes the whole list the wrong kind; the good domain beside it is
        // not kept apart.
        row("config.json, a number among the web domains", "config.json", R"({"webDomains": [".a.example", 5]})",
            R"(: "webDomains" should be an array of strings)");
        // The text takes the place of the record that the test wrote, so it has to repeat the keys
        // without which the app would not start.
        row("app.json, a size as an array", "package/app.json",
            R"({"id": "good", "frmtype": "independent", "container": "nativeWindow", "library": "relayapp.so",
                "wndsize": [480, 320]})",
            R"(: "wndsize" should be a string "width,height", such as "800,600")");
        row("meta.json, an address as a number", "package/meta.json", R"({"weburl": 42})",
            R"(: "weburl" should be a string)");
        row("meta.json, a switch as a number", "package/meta.json", R"({"resize": 1})",
            R"(: "resize" should be true or false)");
        row("meta.json, a version as a number", "package/meta.json", R"({"pluginversion": 1.5})",
            R"(: "pluginversion" should be a string)");
        // A nested key is named by its path with a dot. Zero does not pass for false.
        row("meta.json, a nested switch as a number", "package/meta.json", R"({"titlebar": {"close_button": 0}})",
            R"(: "titlebar.close_button" should be true or false)");
        row("meta.json, a nested key", "package/meta.json", R"({"titlebar": {"menus": []}})",
            R"(: "titlebar.menus" should be an object)");
        row("accounts.json, an object", "accounts.json", R"({"users": {"id": "1"}})",
            R"(: "users" should be an array)");
        // Numbers are accepted for "current" and "id" and draw no message, so the one complaint is
        // about the name of the second user.
        row("accounts.json, a user's name", "accounts.json",
            R"({"current": 1, "users": [{"id": 1}, {"id": "2", "name": 2}]})",
            R"(: user 2: "name" should be a string)");
    }

    // Like a malformed file, one of the wrong shape does not stop the launch: the app opens,
    // closes and ends with 0.
    void aFileOfTheWrongShapeIsNamed()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, messages);
        ProcessHome home;
        const TestPackage package = TestPackage("good").native("relayapp").app({{"frmtype", "independent"}});
        QVERIFY(QDir().rename(package.folder(), home.path("package")));
        home.write(file, text);

        LauncherProcess launcher({"open", home.path("package")});
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);
        // The whole of stderr is put together and compared, which checks order, number and wording
        // at once. A message begins with its file's relative path, so path() can complete it in
        // one go.
        QString said;
        for (const QString &message : messages)
            said += "quorvane: " + home.path(message) + '\n';
        QCOMPARE(QString(launcher.readAllStandardError()), said);
    }

    void aFileOfTheWrongKindIsPassedOver_data()
    {
        QTest::addColumn<int>("index");
        // A row carries the index, as an int is a type that Qt Test can hold in a column without
        // further registration.
        for (int index = 0; index < int(std::size(Traps)); ++index)
            QTest::newRow(Traps[index].name) << index;
    }

    void aFileOfTheWrongKindIsPassedOver()
    {
        QFETCH(int, index);
        const Trap &trap = Traps[index];
        const ProcessHome home;
        LocalServices services;
        // The page tells the services how long the avatar is that it hears of, once the app is responsive.
        TestPackage package("pictured");
        package.web("<script src=host.js></script><script>host.call('builtin.account.getUserInfo').then(user =>"
                    "    new Image().src = '"
                    + services.url().toUtf8() + "/heard/' + user.isLogined + '/' + user.avatar.length);</script>");
        package.file("host.js", contentsOf(TestPaths::sample("sample-web") + "/host.js"));
        package.meta({{"appIcon", "/picture.png"}, {"icon_title", "/picture.png"}, {"icon_about", "/picture.png"}});
        // "current" matches the id of the user, so the app has somebody logged in and a reason to
        // look for the avatar. With no match the trap might never be opened.
        home.writeJson("accounts.json",
                       {{"current", "42"},
                        {"users", QJsonArray{QJsonObject{{"id", "42"}, {"name", "Demo"}, {"avatar", "avatar.png"}}}}});
        // A leading slash chooses the package. "/picture.png" is appended to its folder, and
        // "avatar.png" is looked up in the home.
        const QString file = trap.file;
        QVERIFY(place(trap.content, file.startsWith('/') ? package.folder() + file : home.path(file)));

        LauncherProcess launcher({"open", "pictured"});
        // The two last parts of the path are the page's findings: true, as the user is logged in,
        // and 0, the length of an avatar that could not be used. The request also shows that the
        // launch did not hang on the trap.
        EVENTUALLY(!services.requests("/heard/true/0").isEmpty());
        // Read after the page has reported and before the window closes, because the figures go
        // with the process.
        const qint64 peak = peakBytes(launcher.processId());
        QVERIFY2(peak > 0 && peak < MaxPeakBytes, qPrintable(QString("%1 MiB at most").arg(peak >> 20)));
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);
        // Traps without a complaint leave stderr unchecked. Where there is one it must come
        // exactly once, however often the program reads the file.
        if (trap.complaint) {
            const QString output = launcher.readAllStandardError();
            QVERIFY2(output.count(trap.complaint) == 1, qPrintable(output));
        }
    }

    void aMissingDisplayGivesOneLine_data() { addBothRoads(); }
    void aMissingDisplayGivesOneLine()
    {
        QFETCH(QString, frmtype);
        const ProcessHome home;
        TestPackage("good").native("relayapp").app({{"frmtype", frmtype}});
        // Made before the variable is touched, and run on each way out, a failed check included.
        // The tests that follow need the display again.
        const auto restore = qScopeGuard([display = qgetenv("DISPLAY")] { qputenv("DISPLAY", display); });
        qunsetenv("DISPLAY");
        expectFailure({"open", "good"}, "no display");
        // Now a display is named but cannot be reached, which must read differently from none
        // being named.
        qputenv("DISPLAY", ":64999");
        expectFailure({"open", "good"}, "cannot open the display");
    }

    void openRunsAFolderWithItsParameters_data() { addBothRoads(); }
    void openRunsAFolderWithItsParameters()
    {
        QFETCH(QString, frmtype);
        const ProcessHome home;
        const QString folder = home.path("my package");
        // The folder gets a name that is not the app's id and holds a blank. Opened by its path,
        // the app still goes by the id in its record, as the telemetry below shows.
        QVERIFY(QDir().rename(TestPackage("loose").native("relayapp").app({{"frmtype", frmtype}}).folder(), folder));

        // Holds what is easily lost on the way: quotes, letters outside ASCII, a second equals
        // sign and a backslash at the very end. Only the first sign of the word may divide the key
        // from its value.
        const QString awkward = "a \"b\" ü=ü\\";
        LauncherProcess launcher(
            {"open", folder, "/Text=" + awkward, "/file=x|y", "-src:here", "/OpenApp=1", "/openapp:1=", "/appid=z"});
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);
        QCOMPARE(launcher.readAllStandardError(), QByteArray());

        // value(0) gives empty fields when nothing was reported, so the comparison fails without
        // reading past the end. The words arrive as follows: /Text under a key in small letters,
        // x|y as x;y, and -src:here as the source. Neither /OpenApp, /openapp nor /appid displaces
        // the program's own entry.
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
        // The parameters are packed in base64. Unpacked they are "a=1 /useskin=dark", the first
        // without a slash, and both must reach the app as options.
        LauncherProcess launcher({"/veltocloudlaunch", "/run_app", "/app_id=good",
                                  "/app_params=" + QByteArray("a=1 /useskin=dark").toBase64(), "/src=public_shortcut"});
        EVENTUALLY(!home.telemetry("started").isEmpty());
        const TelemetryFields started = home.telemetry("started").first();
        QCOMPARE((QStringList{started["a"], started["useskin"], started["source"]}),
                 (QStringList{"1", "dark", "public_shortcut"}));
    }

    void runHandsTheWordsToTheFrameworkAsGiven_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<TelemetryFields>("expected");
        QTest::addColumn<QStringList>("absent");
        // A key of one letter with an empty value keeps its sign and arrives as "a=", while "/ab="
        // gives the key "ab". The plain key "a" must not appear beside it.
        QTest::newRow("a short key with its sign")
            << QStringList{"/a=", "/ab=", "-c:d"} << TelemetryFields{{"a=", ""}, {"ab", ""}, {"c", "d"}}
            << QStringList{"a"};
        // After "plain" nothing is read as an option: the source stays x and is not replaced by y,
        // and "late" never becomes a key.
        QTest::newRow("a word ends the options") << QStringList{"/src=x", "plain", "/src=y", "/late"}
                                                 << TelemetryFields{{"source", "x"}} << QStringList{"late", "plain"};
        QTest::newRow("the record's own entries win") << QStringList{"/OpenApp=1", "/kval_relay=0", "word"}
                                                      << TelemetryFields{{"openapp", "false"}} << QStringList{"word"};
    }

    void runHandsTheWordsToTheFrameworkAsGiven()
    {
        QFETCH(QStringList, words);
        QFETCH(TelemetryFields, expected);
        QFETCH(QStringList, absent);
        const ProcessHome home;
        TestPackage("relay").native("relayapp").app({{"frmtype", "independent"}});
        LauncherProcess launcher(QStringList{"Run", "quorvane.so", "/appId=relay"} + words);
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);

        const TelemetryFields started = home.telemetry("started").value(0);
        QCOMPARE(started.value("id"), "relay");
        // The default value tells a key that is absent from one that is there and empty, since
        // some rows expect an empty value.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(started.value(it.key(), "(absent)"), it.value());
        for (const QString &key : absent)
            QVERIFY2(!started.contains(key), qPrintable(key));
        // One row passes /kval_relay=0. The value that the app gets must still be the program's
        // own, with at least two underscores in it.
        QVERIFY(started.value("kval_relay").count('_') > 1);
    }

    void anAppThatMayNotSwitchSkinsOpensLight_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<bool>("spare");
        QTest::addColumn<bool>("dark");
        QTest::newRow("may switch") << QJsonObject() << false << true;
        QTest::newRow("may not") << QJsonObject{{"switchskin", false}} << false << false;
        // A spare has chosen its skin already.
        QTest::newRow("may not, with a spare") << QJsonObject{{"switchskin", false}} << true << false;
    }

    void anAppThatMayNotSwitchSkinsOpensLight()
    {
        QFETCH(QJsonObject, record);
        QFETCH(bool, spare);
        QFETCH(bool, dark);
        const ProcessHome home;
        home.setConfigValue("skin", "dark");
        record.insert("frmtype", "independent");
        TestPackage("good").native("relayapp").app(record);
        // The spare has to listen before the launch. Otherwise the launcher would find none, and
        // the row would repeat the one before it.
        if (spare) {
            vorn::spareprocess::start();
            EVENTUALLY(listenerOf(vorn::localsocket::SpareName));
        }

        LauncherProcess launcher({"open", "good"});
        // An empty answer converts to 0, so the check below also covers a window that never came.
        const WId window = launcher.waitForWindow().toULongLong();
        QVERIFY(window);
        EVENTUALLY(!home.telemetry("started").isEmpty());
        // The middle of the client area, where the app's widget lies on the window's background.
        const auto lightness = [&] {
            const QImage shot = QGuiApplication::primaryScreen()->grabWindow(window).toImage();
            return shot.isNull() ? -1 : shot.pixelColor(shot.rect().center()).lightness();
        };
        constexpr int Middle = 128;
        // The first condition matters for the dark row: with no picture yet the lightness is -1,
        // which is below 128 and would pass for dark. Each call takes a new picture, so the wait
        // follows the window as it paints.
        EVENTUALLY(lightness() >= 0 && (lightness() < Middle) == dark);
        QVERIFY(launcher.closeWindow());
        QCOMPARE(launcher.waitForExitCode(), 0);
    }

    void theHostWindowOpensAppsAndPages()
    {
        const ProcessHome home;
        LocalServices services;
        TestPackage("good").native("relayapp").app({{"frmtype", "independent"}});
        // Without arguments the program opens the host window.
        LauncherProcess host({});
        const QString window = host.waitForWindow();
        QVERIFY(vorn::shell::isRunning());

        // The first card.
        EVENTUALLY(runTool("xdotool", {"getactivewindow"}) == window);
        // The home has one package, so the first card is this app's. The source reported next
        // shows that the start came from the window and not from a command line.
        QVERIFY(Mouse::click(window, FirstCard));
        EVENTUALLY(home.telemetry("started", "source") == QStringList("home_appcenter"));

        services.answer("/page", "<title>Page</title>");
        const QByteArray address = services.url("/page").toUtf8();
        LauncherProcess later(
            {"/quorframe", "/halyonix", "plugin://pageBrowser?" + address.toBase64(), "/:showtofront"});
        // The second launcher ends with 0 once it has handed the page over. The host window
        // fetches the page in its own time, which is why the request is awaited and not read at
        // once.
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
        // The started process has its own copy of the environment by now. Left in place, the value
        // would scale the windows of later tests too. The usual 96 dpi makes 144 a scale of 1.5.
        qunsetenv("QT_FONT_DPI");
        const QString window = host.waitForWindow();
        QVERIFY(!window.isEmpty());

        const QStringList screen = runTool("xdotool", {"getdisplaygeometry"}).split(' ');
        // The tool prints lines such as "X=10", which are split at the first sign into name and
        // value.
        QVariantMap geometry;
        for (const QString &line : runTool("xdotool", {"getwindowgeometry", "--shell", window}).split('\n'))
            geometry.insert(line.section('=', 0, 0), line.section('=', 1));
        const QRect client(geometry["X"].toInt(), geometry["Y"].toInt(), geometry["WIDTH"].toInt(),
                           geometry["HEIGHT"].toInt());
        QVERIFY2(QRect(0, 0, screen.value(0).toInt(), screen.value(1).toInt()).contains(client),
                 qPrintable(
                     QString("%1,%2 %3x%4").arg(client.x()).arg(client.y()).arg(client.width()).arg(client.height())));
        // A window that had shrunk to almost nothing would fit the screen as well, and a line
        // missing from the tool's answer would give a height of 0. Both fail here.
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

        EVENTUALLY(runTool("xdotool", {"getactivewindow"}) == window);
        QVERIFY(Mouse::click(window, FirstCard));
        // The app has its own window, which takes the focus. An empty answer is not counted, as it
        // can come while no window is active.
        EVENTUALLY(!QStringList({window, ""}).contains(runTool("xdotool", {"getactivewindow"})));
        QCOMPARE(home.telemetry("started").size(), 1);

        // Asks the host window to close through the window manager, by its id, while the app's
        // window is still open.
        runTool("wmctrl", {"-i", "-c", window});
        QCOMPARE(host.waitForExitCode(), 0);
        QCOMPARE(home.telemetry("askedToClose").size(), 1);
    }

    void aTerminatedProcessEndsAsAClose_data()
    {
        // The second column is the number of apps that must be destroyed and report their running
        // time, which is none for the bare host window.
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
        // The app is asked to close and refuses first, so the window that is found afterwards
        // shows that the refusal held. The signal that follows must end the process in spite of
        // it.
        if (arguments.contains("/refuse=1")) {
            QVERIFY(launcher.closeWindow());
            EVENTUALLY(!home.telemetry("askedToClose").isEmpty());
        }
        QVERIFY(!launcher.waitForWindow().isEmpty());

        launcher.terminate();
        QCOMPARE(launcher.waitForExitCode(), 0);
        // Ending by a signal must not skip the app's own ending: it is destroyed once, and its
        // time is reported once, as at a close.
        QCOMPARE(home.telemetry("destroyed").size(), apps);
        QCOMPARE(home.telemetry("vas_vortal_apptime").size(), apps);
    }

    void aProcessTerminatedAsTheAppStartsEndsWhenItHasStarted_data()
    {
        // The independent process ends as at a close, as its event loop ends first; the host's launch has failed,
        // but for a page that had loaded, which the app had started with.
        QTest::addColumn<QString>("frmtype");
        QTest::addColumn<QString>("gate");
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("page");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said");
        const QString closed = "quorvane: \"slow\" was closed before it had started\n";
        // Each export of the app that runs events until its gate opens, with the event that it sends first.
        const struct
        {
            const char *step;
            const char *gate;
            const char *event;
            bool page;
            bool started;
        } calls[] = {
            {"Initialize", "gate", "starting", false, false},
            {"CreateClientWidget", "viewgate", "showing", false, false},
            {"the script API factory", "apigate", "addingHandlers", true, false},
            {"InjeceJsProivder", "pagegate", "injecting", true, true},
        };
        for (const auto &call : calls) {
            // In the host, being closed before the start is a failure with exit code 1 and one
            // line. At the last step the app had started, so it is 0 and silence, as for the
            // independent process.
            QTest::addRow("%s, in the host", call.step)
                << "component" << call.gate << call.event << call.page << (call.started ? 0 : 1)
                << (call.started ? QString() : closed);
            QTest::addRow("%s, independent", call.step)
                << "independent" << call.gate << call.event << call.page << 0 << QString();
        }
    }
    void aProcessTerminatedAsTheAppStartsEndsWhenItHasStarted()
    {
        // The app runs events in one of its exports until the gate opens; the window closes meanwhile, and the app
        // goes on with its adapter, and with its window and page.
        QFETCH(QString, frmtype);
        QFETCH(QString, gate);
        QFETCH(QString, event);
        QFETCH(bool, page);
        const ProcessHome home;
        TestPackage package("slow");
        package.native("relayapp").app({{"frmtype", frmtype}});
        if (page)
            package.app({{"container", "webWindow"}}).meta({{"weburl", "index.html"}}).file("index.html", "<p>Slow");
        // The option tells the app which of its exports is to wait, and for which file. The file
        // does not exist yet, so the gate is shut.
        LauncherProcess launcher({"open", "slow", QString("/%1=%2").arg(gate, home.path("gate"))});
        // The app sends this event before it waits, so from here on the signal finds its code
        // running.
        EVENTUALLY(!home.telemetry(event).isEmpty());
        launcher.terminate();
        // The window closes at once, but is destroyed, and the container with it, once the app's call has returned;
        // the app's Destroy comes then too, not while the call runs.
        const QString kept = "App window closed while the app's code runs, kept until it returns.";
        const QString gone = "Container destroyed, framework about to quit.";
        // Either line shows that the close has been dealt with. Waiting for both lets a container
        // that went too early fail at the next check, and not after a long wait for a line that
        // never comes.
        EVENTUALLY(home.log().contains(kept) || home.log().contains(gone));
        QVERIFY(!home.log().contains(gone));
        QVERIFY(home.telemetry("destroyed").isEmpty());
        // An empty file is enough: it is its existence that opens the gate.
        home.write("gate", "");
        // QTEST compares with the column of that name in the current row, which is why the exit
        // code and the line on stderr are not fetched above.
        QTEST(launcher.waitForExitCode(), "exitCode");
        QCOMPARE(home.telemetry("destroyed").size(), 1);
        // The program's own lines: the web engine may say how it runs.
        QString said;
        for (const QString &line : QString(launcher.readAllStandardError()).split('\n')) {
            if (line.startsWith("quorvane: "))
                said += line + '\n';
        }
        QTEST(said, "said");
    }

    void aSecondTerminationEndsAHangingClose()
    {
        const ProcessHome home;
        TestPackage("alone").native("relayapp").app({{"frmtype", "independent"}});
        LauncherProcess launcher({"open", "alone", "/hang=1"});
        QVERIFY(!launcher.waitForWindow().isEmpty());
        launcher.terminate();
        // The first signal has got as far as the app's ending, where it hangs. A second one sent
        // earlier might arrive before the close was under way.
        EVENTUALLY(!home.telemetry("destroyed").isEmpty());
        launcher.terminate();
        // A process that a signal ends has no exit code of its own, which reads as -1 here. The
        // number of the signal then stands in exitCode().
        QCOMPARE(launcher.waitForExitCode(), -1);
        QCOMPARE(launcher.exitCode(), SIGTERM);
    }

    /// A tab or pane app: the relay, which tells in which process it runs, behind a page.
    static TestPackage dockedApp(const QString &id, const QString &container = "halyonPage")
    {
        // Returns the package, so that a test can move its folder away afterwards.
        TestPackage package(id);
        package.native("relayapp")
            .app({{"container", container}})
            .meta({{"weburl", "index.html"}})
            .file("index.html", "<p>Docked");
        return package;
    }

    void hostWindowsStartedTogetherMerge_data()
    {
        QTest::addColumn<int>("tabApps");
        QTest::newRow("host windows") << 0;
        QTest::newRow("host windows and tab apps") << 5;
    }

    void hostWindowsStartedTogetherMerge()
    {
        QFETCH(int, tabApps);
        constexpr int HostWindows = 20;
        const ProcessHome home;
        // As many as 25 processes start at once, and the launchers that do not become the window
        // have to wait until the one that does answers. The setting must be in the file before the
        // first of them starts.
        vorn::KPluginsSettings("quorframe").setValue("ipcTimeout", 120000);
        dockedApp("tab");
        // A list builds each launcher in place and leaves it there. A vector would have to move
        // running ones as it grows.
        std::list<LauncherProcess> launchers;
        // With five tab apps there are 25 launches, and those numbered 0, 5, 10, 15 and 20 open
        // the tab, so apps and windows start mixed. With none, the condition is false throughout.
        for (int i = 0; i < HostWindows + tabApps; ++i)
            launchers.emplace_back(i % 5 == 0 && i / 5 < tabApps ? QStringList{"open", "tab"} : QStringList());
        const auto running = [&] {
            return std::count_if(launchers.begin(), launchers.end(), std::mem_fn(&LauncherProcess::isRunning));
        };
        EVENTUALLY(running() == 1);
        // Those that gave way must have ended with 0: handing over to the window that won is a
        // success.
        for (LauncherProcess &launcher : launchers)
            QVERIFY(launcher.isRunning() || launcher.waitForExitCode() == 0);

        const LauncherProcess &host = *std::find_if(launchers.begin(), launchers.end(),
                                                    [](const auto &launcher) { return launcher.isRunning(); });
        EVENTUALLY(host.windows().size() == 1);
        // The home has no process left but the window's own, so no launcher stayed behind.
        QCOMPARE(home.processes(), QList<qint64>{host.processId()});
        // Each app is a tab of that window: none has a window of its own.
        EVENTUALLY(home.telemetry("started", "pid") == repeated(QString::number(host.processId()), tabApps));
        // Counted once more after the apps have started, because a tab that opened a window of its
        // own would do so only then.
        QCOMPARE(host.windows().size(), 1);
    }

    void aDockedAppGoesToTheHostWindowThatRuns_data()
    {
        QTest::addColumn<QString>("container");
        QTest::addColumn<bool>("installed");
        for (const char *container : {"halyonPage", "halyonNewWebPage", "DocTaskpanel", "MainwindTaskpanel"})
            QTest::newRow(container) << container << true;
        QTest::newRow("a package folder") << "halyonPage" << false;
    }

    void aDockedAppGoesToTheHostWindowThatRuns()
    {
        QFETCH(QString, container);
        QFETCH(bool, installed);
        const ProcessHome home;
        const TestPackage package = dockedApp("docked", container);
        const QString folder = home.path("my package");
        if (!installed)
            QVERIFY(QDir().rename(package.folder(), folder));
        LauncherProcess host({});
        const QString window = host.waitForWindow();
        QVERIFY(!window.isEmpty());

        LauncherProcess later({"open", installed ? "docked" : folder, "/src=later"});
        // The launcher ends at once although its app runs on, since the app belongs to the host
        // window's process. The process id reported by the app confirms it.
        QCOMPARE(later.waitForExitCode(), 0);
        EVENTUALLY(!home.telemetry("started").isEmpty());
        QCOMPARE(home.telemetry("started", "pid"), QStringList(QString::number(host.processId())));
        QCOMPARE(home.telemetry("started", "source"), QStringList("later"));
        QCOMPARE(home.processes(), QList<qint64>{host.processId()});
        // Compares ids and not numbers of windows: the window must be the same one, not a new one
        // in its place.
        QCOMPARE(host.windows(), QStringList{window});

        QVERIFY(host.closeWindow());
        QCOMPARE(host.waitForExitCode(), 0);
        QCOMPARE(home.telemetry("destroyed").size(), 1);
    }

    void aPackageFolderNamesItsIdOnlyWhileItRuns_data()
    {
        QTest::addColumn<bool>("folderStartsTheWindow");
        QTest::newRow("in a host window that runs") << false;
        QTest::newRow("in the host window that its open starts") << true;
    }

    /// The host window outlives its apps: once an app that it opened from a package folder has quit, a launch by the
    /// app's id runs the installed app.
    void aPackageFolderNamesItsIdOnlyWhileItRuns()
    {
        // The same id stands for two packages here, one in a moved folder and one among the
        // installed. Their pages differ in the path that they request, which tells the test which
        // of them ran.
        QFETCH(bool, folderStartsTheWindow);
        const ProcessHome home;
        LocalServices services;
        // The request stays unanswered until it is released. As the page quits only when its fetch
        // has ended, the app from the folder keeps running for as long as the test needs.
        services.hold("/from/folder");
        // A page that tells where it comes from, and quits once told to.
        const auto page = [&](const QString &from) {
            // finally() runs quit even when the fetch fails, so the app cannot stay open over an
            // error. The mode no-cors lets a page ask a server of another origin.
            return QString(R"html(<script>
                const call = (method, params, callback) => velto.fromJSAsynCall(JSON.stringify({method, params, callback}));
                function quit() { call("builtin.application.quit", {}); }
                function begin() { fetch("%1", {mode: "no-cors"}).finally(quit); }
                call("init", {}, "begin");
            </script>)html")
                .arg(services.url(from))
                .toUtf8();
        };
        const QString folder = home.path("my package");
        QVERIFY(QDir().rename(
            TestPackage("docked").web(page("/from/folder")).app({{"container", "DocTaskpanel"}}).folder(), folder));
        TestPackage("docked").web(page("/from/pool")).app({{"container", "DocTaskpanel"}});
        // It keeps the window that it is in.
        TestPackage("keeper").web().app({{"container", "DocTaskpanel"}});

        std::optional<LauncherProcess> host;
        if (!folderStartsTheWindow) {
            host.emplace(QStringList());
            QVERIFY(!host->waitForWindow().isEmpty());
        }
        LauncherProcess first({"open", folder});
        // With a window already there, this launcher only hands over and ends. Otherwise it
        // becomes the window and must go on running.
        if (!folderStartsTheWindow)
            QCOMPARE(first.waitForExitCode(), 0);
        EVENTUALLY(!services.requests("/from/folder").isEmpty());
        // Once the folder's app runs, its window has the lock that a later launcher would otherwise take.
        if (folderStartsTheWindow)
            QCOMPARE(LauncherProcess({"open", "keeper"}).waitForExitCode(), 0);
        services.release("/from/folder");
        // The app has to be gone before its id is used again, as the folder answers to the id for
        // as long as it runs.
        EVENTUALLY(home.log().contains("Framework app quit. appId: docked"));

        QCOMPARE(LauncherProcess({"open", "docked"}).waitForExitCode(), 0);
        EVENTUALLY(!services.requests("/from/pool").isEmpty());
        // Still the single request of the first launch, so the second one did not run the folder's
        // page again.
        QCOMPARE(services.requests("/from/folder").size(), 1);

        // The process that has the window is the one started first: either the bare host window,
        // or the open that became it.
        LauncherProcess &window = host ? *host : first;
        QVERIFY(window.closeWindow());
        QCOMPARE(window.waitForExitCode(), 0);
    }

    void largeOptionsReachTheHostWindowOrAreRefusedAtOnce_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("listening");
        QTest::newRow("700 KB") << 7 << true;
        QTest::newRow("just under 1 MiB") << 10 << true;
        QTest::newRow("1.1 MB") << 11 << true;
        // The window's process has its lock, but takes no requests yet: what it can never take is refused as well.
        QTest::newRow("1.1 MB, before the window listens") << 11 << false;
    }

    void largeOptionsReachTheHostWindowOrAreRefusedAtOnce()
    {
        QFETCH(int, options);
        QFETCH(bool, listening);
        // Each as large as one word of a command line may be.
        constexpr int OptionBytes = 100000;
        constexpr int LimitBytes = 1024 * 1024;
        // Ten options make 1,000,000 bytes, below the 1,048,576 of the limit, and eleven make
        // 1,100,000, above it. The keys add a few bytes each, too few to change either answer.
        const bool fits = options * OptionBytes < LimitBytes;
        const ProcessHome home;
        dockedApp("docked");
        std::optional<LauncherProcess> host;
        std::optional<os::FileLock> lock;
        if (listening) {
            host.emplace(QStringList());
            QVERIFY(!host->waitForWindow().isEmpty());
        } else {
            // The test takes the lock itself and opens no socket, which looks to a launcher like a
            // window that has started but does not listen yet.
            QVERIFY(lock.emplace(vorn::shell::lockPath()).isHeld());
        }

        QStringList arguments{"open", "docked"};
        for (int i = 0; i < options; ++i)
            arguments << QString("/k%1=").arg(i) + QString(OptionBytes, 'a');
        QElapsedTimer clock;
        clock.start();
        if (!fits) {
            // Only the first digits are given, since the keys and the rest of the message add some
            // bytes to the 1,100,000 of the values.
            expectFailure(arguments, "too large to hand over: its message takes 11");
            expectFailure(arguments, "and one may take at most 1 MiB");
            // Two refusals together took less time than one launcher may spend waiting, so neither
            // of them waited for the window.
            QVERIFY(clock.elapsed() < vorn::localsocket::timeout());
            return;
        }
        LauncherProcess later(arguments);
        QCOMPARE(later.waitForExitCode(), 0);
        EVENTUALLY(!home.telemetry("started").isEmpty());
        // The last option is the one that a cut message would lose: with seven of them it is k6,
        // and its value must have its full length.
        QCOMPARE(home.telemetry("started", QString("k%1").arg(options - 1)).value(0).size(), OptionBytes);
        QCOMPARE(home.telemetry("started", "pid"), QStringList(QString::number(host->processId())));
    }

    /// The first launch of a tab app makes its process the host window; later launches of either kind go to it.
    void theFirstDockedAppBecomesTheHostWindow()
    {
        const ProcessHome home;
        dockedApp("first");
        dockedApp("second", "MainwindTaskpanel");
        LauncherProcess first({"open", "first"});
        const QString window = first.waitForWindow();
        QVERIFY(!window.isEmpty());
        QVERIFY(vorn::shell::isRunning());

        LauncherProcess second({"open", "second"});
        QCOMPARE(second.waitForExitCode(), 0);
        // A plain start of the program finds the first app's process holding the window, hands
        // over to it and ends.
        LauncherProcess hostWindow({});
        QCOMPARE(hostWindow.waitForExitCode(), 0);
        EVENTUALLY(home.telemetry("started").size() == 2);
        // The first app and the second, though their containers differ, report the same process.
        QCOMPARE(home.telemetry("started", "pid"), repeated(QString::number(first.processId()), 2));
        QCOMPARE(home.processes(), QList<qint64>{first.processId()});
        QCOMPARE(first.windows(), QStringList{window});

        QVERIFY(first.closeWindow());
        QCOMPARE(first.waitForExitCode(), 0);
        QCOMPARE(home.telemetry("destroyed").size(), 2);
    }

    void theHostWindowTakesOnlyWholeRequests()
    {
        // A launcher that ends while it writes leaves a piece of a request, which must not give a window that an
        // `open` started its home page, and with it a spare and a life beyond its last app.
        const ProcessHome home;
        // With this on, a home page would start a spare process, and that makes an unwanted home
        // page visible from outside.
        vorn::KPluginsSettings("quorframe").setValue("prestart", true);
        dockedApp("docked");
        LauncherProcess first({"open", "docked"});
        QVERIFY(!first.waitForWindow().isEmpty());
        EVENTUALLY(listenerOf("halyonix") == first.processId());
        // The first piece breaks off inside a string. The second begins with a byte that never
        // occurs in UTF-8, so it cannot even be read as text.
        for (const QByteArray &piece :
             {QByteArray("{\"app\": \"docked\", \"params\": {\"k\": \"a"), QByteArray("\xff{")}) {
            QLocalSocket peer;
            peer.connectToServer(vorn::localsocket::path("halyonix"));
            QVERIFY(peer.waitForConnected());
            peer.write(piece);
            // Sends the piece now, as the socket goes out of scope at the end of the turn.
            peer.flush();
            peer.disconnectFromServer();
        }

        // Taken after the pieces, and before the spare that a home page would start has gone unseen.
        LauncherProcess later({"open", "docked"});
        QCOMPARE(later.waitForExitCode(), 0);
        EVENTUALLY(home.telemetry("started").size() == 2);
        // One process in the home means that no spare was started, so the pieces did not open a
        // home page.
        QCOMPARE(home.processes(), QList<qint64>{first.processId()});
    }

    void theOpenThatHoldsTheWindowEndsAsItsOwnAppDid_data()
    {
        QTest::addColumn<bool>("ownFails");
        QTest::newRow("its app fails, a later one starts") << true;
        QTest::newRow("its app starts, a later one fails") << false;
    }

    // The broken package has a library without Initialize, so it fails in whichever position it is
    // opened, and the two rows differ only in who owns the window.
    void theOpenThatHoldsTheWindowEndsAsItsOwnAppDid()
    {
        // A later app in the window tells of its start in the window, not in the exit of an `open` that never had it.
        QFETCH(bool, ownFails);
        const ProcessHome home;
        dockedApp("good");
        TestPackage("broken").native("emptyapp").app({{"container", "halyonPage"}});
        LauncherProcess first({"open", ownFails ? "broken" : "good"});
        QVERIFY(!first.waitForWindow().isEmpty());
        EVENTUALLY(listenerOf("halyonix") == first.processId());
        // The failure of the window's own app is awaited before the next launch, so that the order
        // of the two is certain.
        if (ownFails)
            EVENTUALLY(home.log().contains("dll not export Initialize"));

        LauncherProcess later({"open", ownFails ? "good" : "broken"});
        // Ends with 0 in both rows, also when its app fails in the window: what this launcher
        // answers for is the handing over.
        QCOMPARE(later.waitForExitCode(), 0);
        if (ownFails)
            EVENTUALLY(!home.telemetry("started").isEmpty());
        else
            EVENTUALLY(home.log().contains("dll not export Initialize"));
        QVERIFY(first.closeWindow());
        QCOMPARE(first.waitForExitCode(), ownFails ? 1 : 0);
        const QByteArray error = first.readAllStandardError();
        // One comparison covers both rows: the line has to be there when the window's own app
        // failed, and has to be absent when it was the later one.
        QVERIFY2(ownFails == error.contains("quorvane: the package of \"broken\" could not be loaded: "),
                 error.constData());
    }

    void noRendererHoldsTheCredentials()
    {
        const ProcessHome home;
        vorn::KPluginsSettings("quorframe").setValue("prestart", true);
        TestPackage("page").web().app({{"frmtype", "independent"}});
        const QByteArrayList credentials{"QUORVANE_ACCESS_ID", "QUORVANE_SECRET_KEY",
                                         "QUORVANE_OPENPLAT_PC_OFFICE_ACCESS_ID",
                                         "QUORVANE_OPENPLAT_PC_OFFICE_SECRET_KEY"};
        // Set in the test's own environment, from which the launcher inherits them. The value is a
        // mere marker to search for.
        for (const QByteArray &name : credentials)
            qputenv(name.constData(), "credential");
        const auto restore = qScopeGuard([&] {
            for (const QByteArray &name : credentials)
                qunsetenv(name.constData());
        });

        const LauncherProcess launcher({"open", "page"});
        QStringList renderers;
        // The list is assigned within the condition, so the wait ends with the renderers that it
        // found, and they need not be looked up a second time.
        EVENTUALLY(!(renderers = renderersOf(launcher.processId())).isEmpty());
        const QByteArray homeEntry = "QUORVANE_HOME=" + QFile::encodeName(home.path());
        for (const QString &renderer : renderers) {
            const QByteArrayList environment = environmentOf(renderer);
            // Shows that the environment could be read at all. An empty list would hold no
            // credentials either, and the checks below would prove nothing.
            QVERIFY(environment.contains(homeEntry));
            for (const QByteArray &name : credentials)
                QVERIFY2(!environment.contains(name + "=credential"), name.constData());
        }

        // The program's own processes still sign requests.
        qint64 spare = 0;
        // The assignment inside the condition is meant, hence the second pair of parentheses. It
        // ends once the process id is no longer 0.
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
        // The title is the program's and not the app's, so the open did start a host window round
        // the app.
        QCOMPARE(runTool("xdotool", {"getwindowname", launcher.waitForWindow()}), "Quorvane");
        QVERIFY(launcher.closeWindow());
        // The window goes with its only app. One that had opened its home page would have had a
        // reason to stay.
        QCOMPARE(launcher.waitForExitCode(), 0);
        QCOMPARE(home.telemetry("vas_vortal_apptime").size(), 1);
    }

    void aRefusedCloseKeepsADockedApp_data()
    {
        QTest::addColumn<QString>("container");
        QTest::addColumn<bool>("byItsTab");
        QTest::addColumn<bool>("refuses");
        for (const char *container : {"halyonPage", "MainwindTaskpanel"}) {
            // Two containers, two ways to close and two answers make eight rows.
            for (const bool byItsTab : {false, true}) {
                for (const bool refuses : {true, false}) {
                    QTest::addRow("%s, %s, %s", container, byItsTab ? "its tab" : "the window manager",
                                  refuses ? "refusing" : "agreeing")
                        << container << byItsTab << refuses;
                }
            }
        }
    }

    /// The app is asked by its own code and, in a tab, by the framework, which agrees at once.
    void aRefusedCloseKeepsADockedApp()
    {
        // With the window manager the window itself is closed, and with the tab only the app; as
        // it is the window's single app, the outcome has to be the same.
        QFETCH(QString, container);
        QFETCH(bool, byItsTab);
        QFETCH(bool, refuses);
        // A name too long for any tab makes the tab its widest, which puts its close button here.
        constexpr QPoint CloseButtonOfAWidestTab(197, 22);
        const ProcessHome home;
        TestPackage("docked")
            .native("relayapp")
            .app({{"container", container}, {"name", "A name far too long for any tab of the host window"}})
            .meta({{"weburl", "index.html"}})
            .file("index.html", "<p>Docked");
        LauncherProcess launcher({"open", "docked", refuses ? "/refuse=1" : "/refuse=0"});
        const QString window = launcher.waitForWindow();
        QVERIFY(!window.isEmpty());
        EVENTUALLY(!home.telemetry("started").isEmpty());

        // A failed click returns from the lambda alone, but is recorded as a failure of the test.
        const auto close = [&] {
            if (byItsTab)
                QVERIFY(Mouse::click(window, CloseButtonOfAWidestTab));
            else
                runTool("wmctrl", {"-i", "-c", window});
        };
        close();
        // An app that agrees goes at the first close, and takes the window and the process with
        // it.
        if (!refuses) {
            QCOMPARE(launcher.waitForExitCode(), 0);
            QCOMPARE(home.telemetry("destroyed").size(), 1);
            return;
        }
        // A second close finds the app still there, and asks it again.
        EVENTUALLY(home.telemetry("askedToClose").size() == 1 || !launcher.isRunning());
        close();
        // The wait also ends when the process does, so a close that went through against the
        // refusal fails at the next line and not after the full time.
        EVENTUALLY(home.telemetry("askedToClose").size() == 2 || !launcher.isRunning());
        QVERIFY(launcher.isRunning());
        QCOMPARE(launcher.windows(), QStringList{window});
        QVERIFY(home.telemetry("destroyed").isEmpty());
    }
};

// The class is declared in a source file, so its generated meta-object code is included below,
// where the class is complete. Qt Test finds the slots through it.
QUORVANE_TEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
