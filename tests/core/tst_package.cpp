/*
 * Builds small app packages in a test home, launches them and checks what the running app reports
 * of its metadata, version, address, theme, translations, icons and plugin modules. A test
 * describes a package with TestPackage's chained calls, launches it by constructing a RunningApp,
 * and then reads the app's environment, the theme or the home's log. What a launch should find has
 * to be on disk before the RunningApp is constructed. The tests share one process and one test
 * home, so logs, settings, installed translators and qApp's properties can carry over from one to
 * the next; init() resets the home's records and configuration, and the rest is undone where a
 * test needs it.
 */
#include "infrastructure/package/addonsdir.h"
#include "infrastructure/package/kappmetadata.h"
#include "infrastructure/package/kapppluginwrappr.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/util/kveyutil.h"
#include "jsapi/kveyjsapi.h"
#include "support/testmain.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/apps/kcoreapplication.h"
#include "tuzlite/ui/kdrawhelper.h"
#include "vorn/config/pluginconfig.h"
#include "vorn/config/settings.h"
#include "vorn/kapptranslators.h"

#include <QJsonArray>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/stat.h>

// Qt Test finds the private slots through the meta-object and runs them in the order of their
// declaration. A slot named after a test with _data added fills the table for it, and the test
// then runs once per row, so the two names must change together.
class TestAppPackage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this by its name before each test function, and again before each row of a
    // test with a table.
    void init()
    {
        // Several tests count log lines or telemetry records and expect exactly one, so what an
        // earlier row left behind would break them.
        TestHome::current().clearRecords();
        // zh_CN selects the mui/zh_CN folders that the packages below fill. The leading dot of the
        // domain matters to the address tests, where app.maker.example is accepted and
        // maker.example itself is not.
        TestHome::current().setConfig({{"webDomains", QJsonArray{".maker.example"}}, {"language", "zh_CN"}});
    }

    // The language's meta.json is laid over the package's own. Objects merge key by key, so {x: 1,
    // y: 2} under {y: 3} gives {x: 1, y: 3}; an array is replaced whole, so [1, 2] under [3] gives
    // [3] and not [3, 2].
    void languageOverlaysMetadataAndTheme()
    {
        const RunningApp app(
            TestPackage("overlaid")
                .native()
                .meta({{"p", QJsonObject{{"x", 1}, {"y", 2}}}, {"q", QJsonArray{1, 2}}, {"appIcon", "/img/a.png"}})
                .file("mui/zh_CN/meta.json", R"({"p": {"y": 3}, "q": [3]})")
                .file("mui/default/theme/plainapp.qthm", R"({"classes": {"Own": {"b": 1}}})")
                .file("mui/zh_CN/theme/plainapp.qthm", R"({"classes": {"Own": {"b": 2}}})"));
        const QVariantMap meta = app.env()->metaDataMap();
        QCOMPARE(meta["p"].toMap(), QVariantMap({{"x", 1}, {"y", 3}}));
        QCOMPARE(meta["q"].toList(), QVariantList{3});
        // A leading slash in appIcon means the package folder, not the root of the file system.
        QCOMPARE(meta["appiconpath"].toString(), meta["pluginDir"].toString() + "/img/a.png");
        // Both theme files set b of Own, to 1 in default and to 2 in zh_CN, so a 2 shows that the
        // language's theme wins over the default one.
        QCOMPARE(KDrawHelper::getHintFromTheme("Own", "b"), 2);
    }

    // A version is an underscore followed by four groups of ASCII digits. Where the folder name
    // has none, the whole name is the app's name and the version is empty.
    void folderNameGivesNameAndVersion_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        QTest::newRow("no version") << "plain"
                                    << "plain"
                                    << "";
        QTest::newRow("versioned") << "notes_1.2.3.4"
                                   << "notes"
                                   << "1.2.3.4";
        QTest::newRow("underscores in the name") << "my_app_10.0.0.21"
                                                 << "my_app"
                                                 << "10.0.0.21";
        QTest::newRow("the last version wins") << "x_1.2.3.4_5.6.7.8"
                                               << "x_1.2.3.4"
                                               << "5.6.7.8";
        // What follows the fourth number belongs neither to the version nor to the name.
        QTest::newRow("a suffix is ignored") << "x_1.2.3.4-beta"
                                             << "x"
                                             << "1.2.3.4";
        QTest::newRow("any separator") << "x_1-2-3-4"
                                       << "x"
                                       << "1-2-3-4";
        QTest::newRow("three parts") << "x_1.2.3"
                                     << "x_1.2.3"
                                     << "";
        // These are Arabic-Indic digits. A Unicode-aware digit class would match them, so the row
        // holds the pattern to 0 to 9.
        QTest::newRow("other digits") << "x_\u0661.\u0662.\u0663.\u0664"
                                      << "x_\u0661.\u0662.\u0663.\u0664"
                                      << "";
    }

    void folderNameGivesNameAndVersion()
    {
        QFETCH(QString, folder);
        const QTemporaryDir parent;
        QVERIFY(QDir(parent.path()).mkdir(folder));
        const QPair<QString, QString> parts = KVeyUtil::splitNameVersion(parent.filePath(folder));
        QTEST(parts.first, "name");
        QTEST(parts.second, "version");
    }

    // The column answer is what both framework calls return, and hint is the theme value found
    // after them, where 0 means that no theme was taken.
    void resourcesNeedAFolderAndALanguage_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("hint");
        QTest::newRow("root folder") << "/" << QStringList{"fr_FR"} << false << 0;
        QTest::newRow("no languages") << "mui/" << QStringList() << false << 0;
        // The answer tells whether the request was acceptable, not whether a file was found: a
        // language without files still gives true, while the root folder or an empty list of
        // languages gives false.
        QTest::newRow("no files") << "mui/" << QStringList{"en_US"} << true << 0;
        // The package does have a theme for fr_FR, with the value 7. The expected hint is 0
        // because a language whose translations are not installed is passed over.
        QTest::newRow("a language without translations") << "mui/" << QStringList{"fr_FR"} << true << 0;
        // de_DE has neither files nor translations here and must not keep zh_CN, the next in the
        // list, from giving its 5.
        QTest::newRow("a theme") << "mui/" << QStringList{"de_DE", "zh_CN"} << true << 5;
    }

    void resourcesNeedAFolderAndALanguage()
    {
        QFETCH(QString, dir);
        QFETCH(QStringList, languages);
        // The home's language is zh_CN, so translations are installed for zh_CN, en_US and default.
        const TestPackage package = TestPackage("languages")
                                        .native()
                                        .file("mui/zh_CN/theme/langs.qthm", R"({"classes": {"Langs": {"b": 5}}})")
                                        .file("mui/fr_FR/theme/langs.qthm", R"({"classes": {"Langs": {"b": 7}}})");
        // The app has to run first, as the answers depend on the installed translations. The
        // launch itself does not load the theme files, which are named langs and not plainapp; the
        // rows that expect 0 rely on that.
        const RunningApp app(package);
        QVERIFY(app.launched());
        // "/" is passed on as it stands, to be refused; "mui/" becomes the absolute path of that
        // folder in the package.
        if (dir != "/")
            dir.prepend(package.folder() + '/');
        KFrameworkEnv &framework = KFrameworkEnv::instance();
        QTEST(framework.installPluginTheme(dir, "langs", languages), "answer");
        QTEST(framework.loadIconResource(dir, "langs", languages), "answer");
        QTEST(KDrawHelper::getHintFromTheme("Langs", "b"), "hint");
    }

    // The order, from weakest to strongest, is data folder, meta, meta_s, meta_s_myApp_42. The
    // data folder is looked up by 42, the part after the underscore, although that is no four-part
    // version.
    void metaFileIsChosenByPrecedence()
    {
        TestPackage package("myApp_42");
        // Each call launches the app anew, as the choice has to be made again after a file was
        // added. The app ends with the statement, before the next one starts.
        const auto chosen = [&] { return RunningApp(package).env()->metaData()->stringValue("from"); };
        // The package's own meta.json wins over the one in the data folder, so it has to go before
        // the fallback can be seen.
        QFile::remove(package.native().folder() + "/meta.json");
        TestHome::current().write(addonsDir(AddonsKind::Data, false) + "/42/meta.json", R"({"from": "data"})");
        QCOMPARE(chosen(), "data");

        TestHome::current().setSwitch("AppVeyal/metaFileSuffix", "s");
        // The files pile up: in the last round all three are present, so each round shows that the
        // file just added beats those before it.
        for (const QByteArray name : {"meta", "meta_s", "meta_s_myApp_42"}) {
            package.file(name + ".json", R"({"from": ")" + name + R"("})");
            QCOMPARE(chosen(), name);
        }
        package.file("meta_s_myApp_42.json", "{broken");
        // A broken file is still the chosen one: the value is empty, and meta_s.json does not step
        // in for it.
        QCOMPARE(chosen(), "");
    }

    void versionIsTheFoldersElseTheConfigurations_data()
    {
        // A package that a build has made has a folder without a version, as the guide's native app has.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QJsonObject>("meta");
        QTest::addColumn<QString>("version");
        QTest::newRow("the folder's") << "counter_2.0.0.0" << QJsonObject{{"pluginversion", "1.0.0.0"}} << "2.0.0.0";
        QTest::newRow("meta.json's") << "counter" << QJsonObject{{"pluginversion", "1.0.0.0"}} << "1.0.0.0";
        QTest::newRow("none") << "counter" << QJsonObject() << "";
        // The number 1 is not turned into the text "1"; a version of the wrong kind counts as
        // missing.
        QTest::newRow("a number is none") << "counter" << QJsonObject{{"pluginversion", 1}} << "";
    }

    void versionIsTheFoldersElseTheConfigurations()
    {
        QFETCH(QString, folder);
        QFETCH(QJsonObject, meta);
        const RunningApp app(TestPackage(folder).native().meta(meta));
        // The folder's version is read under the same key as the configuration's, so callers need
        // not know which of the two it came from.
        QTEST(app.env()->metaData()->stringValue("pluginversion"), "version");
    }

    // A known key whose value is of another kind is left out rather than converted, so readers
    // fall back to their defaults. In titlebar the number for close_button goes while appName
    // stays: one bad key does not cost the whole object.
    void keysOfTheWrongKindReadAsAbsent()
    {
        // Inside objects too: 0 is not false, nor "yes" true.
        const RunningApp app(TestPackage("mistyped")
                                 .native()
                                 .meta({{"nomenu", 1},
                                        {"hasReport", "yes"},
                                        {"titlebar", QJsonObject{{"close_button", 0}, {"appName", "Kept"}}},
                                        {"minimize", false}}));
        const QVariantMap meta = app.env()->metaDataMap();
        QVERIFY(!meta.contains("nomenu") && !meta.contains("hasReport"));
        QCOMPARE(meta["titlebar"].toMap(), QVariantMap({{"appName", "Kept"}}));
        // A false of the right kind is a value and must be told apart from a key that was dropped.
        QCOMPARE(meta["minimize"], false);
    }

    // AlterAppConfig merges into the metadata in place. The text for n is refused because n holds
    // a number, so 1.5 stays; p takes the new q and keeps its r; a key that did not exist before
    // is added.
    void alteringKeepsTypes()
    {
        const RunningApp app(
            TestPackage("altered").native().meta({{"n", 1.5}, {"p", QJsonObject{{"q", "x"}, {"r", "z"}}}}));
        app.env()->transferEvent("AlterAppConfig", {{"n", "text"}, {"p", QVariantMap{{"q", "y"}}}, {"new", true}});
        const QVariantMap meta = app.env()->metaDataMap();
        QCOMPARE(meta["n"], 1.5);
        QCOMPARE(meta["p"].toMap(), QVariantMap({{"q", "y"}, {"r", "z"}}));
        QCOMPARE(meta["new"], true);
    }

    // The row's name is itself the weburl under test. <package> stands for the package folder,
    // which the test puts in after the query, and about:blank is the answer to a refused address.
    void addressIsResolved_data()
    {
        QTest::addColumn<QString>("resolved");
        QTest::newRow("index.html?x=1") << "file://<package>/index.html?x=1";
        // As with icons, a leading slash starts at the package folder.
        QTest::newRow("/pages/index.html") << "file://<package>/pages/index.html";
        // The host matches the allowed domain whatever its case, yet the address is returned as it
        // was written.
        QTest::newRow("https://APP.maker.example/a") << "https://APP.maker.example/a";
        QTest::newRow("app.maker.example/a") << "app.maker.example/a";
        // ".maker.example" admits hosts below the domain, not the domain alone.
        QTest::newRow("https://maker.example/") << "about:blank";
        // What stands before the @ is user information, so the host is evil.example. A check of
        // how the text begins would miss that, as a check of how it ends would miss the next row,
        // where the domain is in the path.
        QTest::newRow("https://app.maker.example@evil.example/") << "about:blank";
        QTest::newRow("https://evil.example/.maker.example") << "about:blank";
        // Neither a drive path nor, in the next row, a bare name ending in .htm is taken for a
        // page of the package.
        QTest::newRow("C:/apps/index.html") << "about:blank";
        QTest::newRow("a.htm") << "about:blank";
    }

    void addressIsResolved()
    {
        const TestPackage package = TestPackage("addressed").native().meta({{"weburl", QTest::currentDataTag()}});
        QTEST(RunningApp(package).env()->queryProperty("WebUrl").toString().replace(package.folder(), "<package>"),
              "resolved");
    }

    // Covers the addresses that do not follow the table above: an app marked openapp may leave the
    // allowed domains, useLocalUrl gives an address ending in /addons/served/a.html, and a debug
    // address from the settings is used where the package has none.
    void addressHasItsExceptions()
    {
        const auto addressOf = [](const TestPackage &package) {
            return RunningApp(package).env()->queryProperty("WebUrl").toString();
        };
        QCOMPARE(
            addressOf(TestPackage("opened").native().app({{"openapp", true}}).meta({{"weburl", "https://a.example/"}})),
            "https://a.example/");
        QVERIFY(addressOf(TestPackage("served").native().meta({{"weburl", "a.html"}, {"useLocalUrl", true}}))
                    .endsWith("/addons/served/a.html"));

        QCOMPARE(addressOf(TestPackage("debugged").native()), "");
        // The missing address is reported once. The count also shows that the two launches before
        // reported nothing, as the records were cleared in init().
        QCOMPARE(TestHome::current().telemetry("vas_errorreport_fatal").size(), 1);
        // The setting has to be written before the next launch. Its backslashes become slashes,
        // and the drive path is accepted here although the same form is refused as a weburl.
        vorn::KPluginsSettings("debugged").setValue("Debug_Url", R"(c:\app\index.html)");
        QCOMPARE(addressOf(TestPackage("debugged").native()), "c:/app/index.html");
    }

    void filesOfTheWrongKindAreSkipped_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("pipe"); ///< or else a link to a device
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("complaint"); ///< what the log says of the file, once
        QTest::addColumn<QString>("step");      ///< the step of the load that fails for it, if one does
        // Rows without a step leave it empty, which the test reads as: the launch goes on without
        // a failed step in the log.
        const auto row = [](const char *name, const char *file, bool pipe, bool loads, const char *complaint,
                            const char *step = "") {
            QTest::newRow(name) << file << pipe << loads << complaint << step;
        };
        // The complaint follows the path directly in the log, so these texts carry their own colon
        // and space.
        constexpr char Unread[] = ": not a regular file";
        constexpr char Out[] = ": leads out of the package"; // as a link to a device does
        row("meta.json", "meta.json", true, true, Unread);
        row("overlay", "mui/zh_CN/meta.json", true, true, Unread);
        row("runinfo.json", "runinfo.json", true, true, Unread);
        row("theme", "mui/zh_CN/theme/plainapp.qthm", true, true, Unread, "install theme");
        row("theme, a device", "mui/zh_CN/theme/plainapp.qthm", false, true, Out, "install theme");
        row("a part of the theme", "mui/zh_CN/theme/plainapp/more.qthm", true, true, Unread, "install theme");
        row("icons", "mui/zh_CN/plainapp.data", true, true, Unread, "load plugin rcc");
        row("icons, a device", "mui/default/plainapp.data", false, true, Out, "load plugin rcc");
        row("translation", "mui/zh_CN/plainapp.qm", true, true, Unread, "install translator");
        row("translation, a device", "mui/en_US/plainapp.qm", false, true, Out, "install translator");
        // Here alone the app's view does not appear: a launch can do without a theme, icons or
        // translations, but not without its library.
        row("library", "plainapp.so", true, false, " is not a file");
    }

    void filesOfTheWrongKindAreSkipped()
    {
        // Read, a pipe would hold the launch until somebody wrote to it; a device may never end.
        QFETCH(QString, file);
        QFETCH(bool, pipe);
        QFETCH(QString, complaint);
        QFETCH(QString, step);
        // An app of its own for each, as a library once loaded stays so.
        const TestPackage package =
            TestPackage(QString("piped-%1").arg(QTest::currentDataTag()).remove(QRegularExpression("[^a-z-]")))
                .native();
        const QString path = package.folder() + '/' + file;
        // A part of a theme needs the main theme file beside its folder. For
        // theme/plainapp/more.qthm the folder's path with .qthm added is theme/plainapp.qthm,
        // which is then written as an empty theme; for the other rows the result does not match
        // and nothing is written.
        if (const QString theme = QFileInfo(path).path() + ".qthm"; theme.endsWith("/theme/plainapp.qthm"))
            TestHome::current().write(theme, "{}");
        // mkfifo and link both fail on a path that exists, so a file that the package already has
        // there must go first.
        QFile::remove(path);
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        // The pipe is readable and writable for its owner, so a refusal comes from the kind of
        // file and not from its permissions.
        QVERIFY(pipe ? mkfifo(QFile::encodeName(path).constData(), 0600) == 0 : QFile::link("/dev/zero", path));

        const RunningApp app(package);
        QVERIFY(app.launched());
        QTEST(app.find<QLabel>("plainView") != nullptr, "loads");
        const QString log = TestHome::current().log();
        // Exactly one complaint: a file that is skipped must be named in the log, but not again
        // for each place that asks for it.
        QVERIFY2(log.count(path + complaint) == 1, qPrintable(log));
        QVERIFY2(step.isEmpty() || log.contains("] " + step + " result: false"), qPrintable(log));
    }

    // The two rows are the two ways in which a file may change under a running process: other
    // valid contents, and no contents.
    void aTranslationKeepsWhatItRead_data()
    {
        QTest::addColumn<QByteArray>("later");
        QFile other(vorn::pluginconfig::getPluginPath("quorvane") + "/mui/zh_CN/quorframe.qm");
        QVERIFY(other.open(QIODevice::ReadOnly));
        QTest::newRow("another translation") << other.readAll();
        QTest::newRow("nothing") << QByteArray();
    }

    // A build or a copy writes a file over in place, while the processes that use it still run: what they show must not
    // change, nor may they end for a file that has shrunk under them.
    void aTranslationKeepsWhatItRead()
    {
        QFETCH(QByteArray, later);
        // The English translation differs from this source text by the word "to", so the result
        // shows whether a translation was used or the source came back.
        constexpr char Context[] = "KAuthConfirmClientWidget";
        constexpr char Source[] = "Please read and agree the policy first";
        // The English texts are installed as the package's zh_CN file. With the home's language
        // zh_CN, an English answer then shows that the package's file gave it.
        QFile english(vorn::pluginconfig::getPluginPath("quorvane") + "/mui/en_US/quorframe.qm");
        QVERIFY(english.open(QIODevice::ReadOnly));
        const TestPackage package = TestPackage(QString("rewritten-%1").arg(QTest::currentDataTag()).replace(' ', '-'))
                                        .native()
                                        .file("mui/zh_CN/plainapp.qm", english.readAll());
        const RunningApp app(package);
        QVERIFY(app.launched());
        // Translators belong to the whole process and would answer in later tests too. The guard
        // removes this one even when a check below returns early.
        const auto uninstall = qScopeGuard(
            [&] { KCoreApplication::instance()->translator()->uninstallTranslation(package.folder() + "/mui/"); });
        // The app's translation comes before the framework's.
        QCOMPARE(QCoreApplication::translate(Context, Source), "Please read and agree to the policy first");

        QFile file(package.folder() + "/mui/zh_CN/plainapp.qm");
        // Truncating keeps the same file on disk, where a replacement by renaming would leave the
        // old one to those who have it open. A mapping of the file would therefore see this
        // change.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(later), later.size());
        file.close();
        QCOMPARE(QCoreApplication::translate(Context, Source), "Please read and agree to the policy first");
    }

    // As a translation: the icons of a package whose resource file is emptied in place stay, and the process runs on.
    void iconResourcesKeepWhatTheyRead()
    {
        QFile icons(vorn::pluginconfig::getPluginPath("quorvane") + "/mui/default/quorframe.data");
        QVERIFY(icons.open(QIODevice::ReadOnly));
        const TestPackage package =
            TestPackage("emptied-icons").native().file("mui/zh_CN/plainapp.data", icons.readAll());
        const RunningApp app(package);
        QVERIFY(app.launched());

        QFile file(package.folder() + "/mui/zh_CN/plainapp.data");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.close();
        QFile icon(":/icons_svg/other/default_app.svg");
        QVERIFY(icon.open(QIODevice::ReadOnly));
        // The contents are read, and not just the name looked up, because it is the data that
        // would be gone with the emptied file.
        QVERIFY(icon.readAll().startsWith("<svg"));
    }

    // Qt takes the bytes of a resource file as far as their header says: one cut short after its header is refused,
    // as Qt refuses such a file that it reads itself, and the app runs without its icons.
    void aCutIconResourceIsRefused()
    {
        QFile icons(vorn::pluginconfig::getPluginPath("quorvane") + "/mui/default/quorframe.data");
        QVERIFY(icons.open(QIODevice::ReadOnly));
        constexpr int HeaderBytes = 24;
        // The header is whole and the data that it promises is missing, so a check of the header
        // alone would let the file through.
        const TestPackage package =
            TestPackage("cut-icons").native().file("mui/zh_CN/plainapp.data", icons.read(HeaderBytes));
        const RunningApp app(package);
        QVERIFY(app.launched());
        QVERIFY(app.find<QLabel>("plainView"));
        const QString log = TestHome::current().log();
        QVERIFY2(log.count("/mui/zh_CN/plainapp.data: not a resource file") == 1, qPrintable(log));
    }

    void pictureTooLargeForAnIconIsNone()
    {
        // Given to the window system as the window's icon, it broke the connection to the display, and the process
        // ended.
        const TestPackage package = TestPackage("pictured").native().meta({{"appIcon", "/large.png"}});
        // One byte a pixel keeps this at about 4.4 MB, while the size in pixels is what has to be
        // refused.
        QImage picture(2100, 2100, QImage::Format_Grayscale8);
        picture.fill(Qt::white);
        QVERIFY(picture.save(package.folder() + "/large.png"));

        const RunningApp app(package);
        // The icon reaches the window system along with the window, so the checks wait until the
        // window is shown.
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        QVERIFY(app.env()->queryProperty("windowIcon").value<QIcon>().isNull());
        QVERIFY(app.find<QLabel>("plainView"));
    }

    // The first two rows climb out with "..", with and without the leading slash that means the
    // package folder. The third has no ".." at all and leaves through a symbolic link, so a check
    // of the text alone would not catch it.
    void anIconOutOfThePackageIsNotRead_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::newRow("up") << "/../../../x.svg";
        QTest::newRow("up, no slash") << "../../../x.svg";
        QTest::newRow("through a link") << "/linked/x.svg";
    }

    void anIconOutOfThePackageIsNotRead()
    {
        QFETCH(QString, icon);
        const TestPackage package = TestPackage("iconic").native().meta({{"appIcon", icon}, {"icon_about", icon}});
        const QString outside = TestHome::current().write(
            QDir(TestHome::current().path()).relativeFilePath(package.folder() + "/../../../x.svg"),
            "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'/>");
        // The picture loads when it is asked for directly. The empty icons below are thus due to
        // where it lies, not to a file that cannot be read.
        QVERIFY(!KDrawHelper::loadIcon(outside).isNull());
        QVERIFY(QFile::link(QFileInfo(outside).path(), package.folder() + "/linked"));

        const RunningApp app(package);
        QVERIFY(QTest::qWaitForWindowExposed(app.window()));
        QCOMPARE(app.env()->metaDataMap()["appiconpath"].toString(), "");
        QVERIFY(app.env()->queryProperty("windowIcon").value<QIcon>().isNull());
        // The icon is also asked for without a launch, from a record made of the folder, and has
        // to be refused there too.
        QVERIFY(KAppObj(vorn::AppRecord::fromFolder(package.folder())).icon().isNull());
    }

    // A handler names a package listed in dependencies, whatever the case of the letters (MODULES
    // finds modules), and a library inside it. Entries that fail are passed over, and a repeated
    // one is loaded once.
    void moduleOfADependencyRunsOnce()
    {
        const TestPackage dependency = TestPackage("modules").native("probeapp");
        // A copy, which the loader cannot take for the library that it has loaded already.
        const QString elsewhere = TestHome::current().path("elsewhere/probeapp.so");
        QVERIFY(QDir().mkpath(QFileInfo(elsewhere).path()));
        QVERIFY(QFile::copy(TestPaths::library("probeapp"), elsewhere));
        const QJsonObject module{{"name", "MODULES"}, {"entrydll", "probeapp.so"}};
        const QJsonObject outside{{"name", "modules"},
                                  {"entrydll", QDir(dependency.folder()).relativeFilePath(elsewhere)}};
        // The absent library and the empty object come first, so that the test fails if one bad
        // entry ends the loading of those after it.
        const QJsonArray handlers{QJsonObject{{"name", "modules"}, {"entrydll", "absent.so"}}, QJsonObject{}, module,
                                  module, outside};
        const RunningApp app(
            TestPackage("extended")
                .native()
                .app({{"dependencies", QJsonArray{"modules"}}, {"extends", QJsonObject{{"apiHandler", handlers}}}}));
        // The modules load after the launch has returned, so the test waits for the signal before
        // it creates the API.
        QVERIFY(QSignalSpy(app.env(), &KAppRuntimeEnv::pluginLoadSucceeded).wait());

        QVERIFY(KVeyJsApi::create(app.env()));
        // The probe library notes its calls in a property of qApp. A single entry shows that the
        // repeated module ran once and that the copy outside the dependency did not run.
        QCOMPARE(qApp->property("probeCalls").toStringList(), QStringList{"apifactory_creater"});
        QVERIFY(TestHome::current().log().contains("load plugin failed"));
    }

    /// A process runs one version of an app after another: the modules of each are those of its own package, not of
    /// one that has quit before it.
    void aLaterVersionBringsItsOwnModules()
    {
        {
            // The first app has the same name but no modules. If the modules were kept by the
            // app's name, the later one would be given this empty set. The block ends the first
            // app before the second starts.
            const RunningApp first(TestPackage("upgraded").native());
            QTRY_VERIFY(first.env()->stage() == KAppRuntimeEnv::Stage::Running);
        }
        TestPackage("upgradedmodules").native("probeapp");
        const QJsonObject module{{"name", "upgradedmodules"}, {"entrydll", "probeapp.so"}};
        // The property lives as long as the process and may still hold the call from the test
        // before; the guard leaves it empty for the tests after.
        qApp->setProperty("probeCalls", QVariant());
        const auto forget = qScopeGuard([] { qApp->setProperty("probeCalls", QVariant()); });
        const RunningApp later(TestPackage("upgraded")
                                   .native()
                                   .app({{"dependencies", QJsonArray{"upgradedmodules"}},
                                         {"extends", QJsonObject{{"apiHandler", QJsonArray{module}}}}}));
        QVERIFY(QSignalSpy(later.env(), &KAppRuntimeEnv::pluginLoadSucceeded).wait());

        QVERIFY(KVeyJsApi::create(later.env()));
        QCOMPARE(qApp->property("probeCalls").toStringList(), QStringList{"apifactory_creater"});
    }
};

// The class is defined in a .cpp file, so the output of moc has to be included here, after the
// class.
QUORVANE_TEST_MAIN(TestAppPackage)
#include "tst_package.moc"
