/*
 * Checks the environment of a running app and what surrounds it in the process: the event bus, the
 * registry of environments, the instance locks, the sandbox with its folders and values, the app's
 * log, and the stages from launch to close. Most tests need no package and use bareEnv(), whose
 * environment counts as a running app until it is destroyed; the others launch a TestPackage. The
 * KFrameworkEnv singleton is shared by the tests and initialised once before them, so an
 * environment left alive by one would show up in the registry checks of another. The home's
 * records are not cleared between tests, which therefore use app ids of their own.
 */
#include "infrastructure/runtime/kframeworkenv.h"
#include "infrastructure/sandbox/kveyapplog.h"
#include "infrastructure/sandbox/kveysandbox.h"
#include "infrastructure/sandbox/launchfolders.h"
#include "support/controltext.h"
#include "support/testmain.h"
#include "support/testpaths.h"
#include "tuzlite/appframework/ikappsandbox.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/web/kwebpage.h"

#include <QXmlStreamReader>

using AppFrameWork::AppStartInfo;

namespace {

/// An initialised environment without a package or a container.
std::unique_ptr<KAppRuntimeEnv> bareEnv(const QString &appId, const QString &src = {}, KAppObj *app = nullptr)
{
    // The id decides which folders and stored values the environment gets, so two environments
    // with one id share their values but not their launch folders.
    AppStartInfo info;
    info.appId = appId;
    info.src = src;
    auto env = std::make_unique<KAppRuntimeEnv>(nullptr, app, info);
    env->init();
    // The caller owns the environment. Destroying it is how the tests end an app, which takes it
    // out of the registry and removes its launch folders.
    return env;
}

} // namespace

class TestRuntime : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test.
    void initTestCase() { KFrameworkEnv::instance().init({}); }

    // Handlers are called from the newest to the oldest. The middle one destroys the oldest while
    // the event is under way, so the bus has to notice a receiver that died after the delivery
    // began.
    void busCallsTheNewestFirstAndSkipsTheDead()
    {
        const auto env = bareEnv("bus");
        QStringList order;
        auto oldest = std::make_unique<EventProbe>(env.get(), "Ping");
        EventProbe middle(env.get(), "Ping");
        EventProbe newest(env.get(), "Ping");
        connect(oldest.get(), &EventProbe::received, this, [&] { order << "oldest"; });
        connect(&middle, &EventProbe::received, this, [&] {
            order << "middle";
            oldest.reset();
        });
        connect(&newest, &EventProbe::received, this, [&] { order << "newest"; });

        // The probe already listens. Registering it again succeeds but neither adds a second call
        // nor moves it to the front, as the order below shows.
        QVERIFY(env->registEventsHandler("Ping", &middle, "onEvent"));
        // deleteLater is a slot of QObject, yet it is refused as a handler, as is a missing
        // receiver.
        QVERIFY(!env->registEventsHandler("Ping", &middle, "deleteLater"));
        QVERIFY(!env->registEventsHandler("Ping", nullptr, "onEvent"));
        env->transferEvents("Ping", "text");
        QCOMPARE(order, QStringList({"newest", "middle"}));
        // A payload that is not a map reaches the handlers wrapped in one, under the key args.
        QCOMPARE(middle.payloads.first(), QVariantMap({{"args", "text"}}));
    }

    // Without a subscriber the close is granted and the stage moves on; a subscriber that does not
    // agree turns the answer to false, and the log names the reason.
    void subscriberOfQueryCloseKeepsTheAppOpen()
    {
        const auto env = bareEnv("closing");
        QVERIFY(env->queryClose({}));
        QCOMPARE(env->stage(), KAppRuntimeEnv::Stage::Closing);
        const EventProbe probe(env.get(), "QueryClose");
        QVERIFY(!env->queryClose({{"why", "button"}}));
        QCOMPARE(probe.payloads.value(0).value("why").toString(), "button");
        QVERIFY(TestHome::current().log().contains("close action abort. appId: closing. reason.QueryClose"));
    }

    void registryFollowsTheApps()
    {
        KFrameworkEnv &framework = KFrameworkEnv::instance();
        auto older = bareEnv("twin");
        auto newer = bareEnv("twin");
        // Of two environments with the same id, the one made last comes first.
        QCOMPARE(framework.getAppEnvList("twin").first(), newer.get());
        QVERIFY(framework.registerJsApiAppEnvMap(907, newer.get()));
        QVERIFY(framework.registerJsApiAppEnvMap(903, newer.get()));
        // A browser id that is taken stays with its environment; it is not handed to the newcomer.
        QVERIFY(!framework.registerJsApiAppEnvMap(903, older.get()));
        // An environment may hold several browser ids. The lookup gives 903 here, although 907 was
        // registered before it.
        QCOMPARE(framework.getBrowserIdByAppEnv(newer.get()), 903);

        newer.reset();
        // The registry must forget the ids along with the environment, or a lookup would return a
        // pointer to a destroyed object.
        QVERIFY(!framework.getAppEnv(907));
        QCOMPARE(framework.getAppEnvList("twin").size(), 1);
        QVERIFY(framework.isAppRun());
        older.reset();
        QVERIFY(!framework.isAppRun());

        // Pages of the new-UI platform do not count as running apps.
        for (const char *container : {"halyonPage", "halyonNewWebPage"}) {
            KAppObj page(vorn::AppRecord("/nowhere", {{"id", "page"}, {"container", container}}));
            const KAppRuntimeEnv env(nullptr, &page, {});
            QVERIFY2(!framework.isAppRun(), container);
        }
    }

    // The two functions hold separate locks under one name: taking the first leaves the second
    // free. clearInstance() releases the lock of isFirstAppInstance() and not that of
    // firstInstance(). The name contains "../" and still has to work as a key.
    void instanceLockIsTakenOnce()
    {
        KFrameworkEnv &framework = KFrameworkEnv::instance();
        QVERIFY(framework.isFirstAppInstance("../single"));
        QVERIFY(framework.firstInstance("../single"));
        QVERIFY(!framework.isFirstAppInstance("../single"));
        framework.clearInstance();
        QVERIFY(!framework.firstInstance("../single"));
        QVERIFY(framework.isFirstAppInstance("../single"));
    }

    void launchesKeepTheirFoldersApart()
    {
        const TestHome &home = TestHome::current();
        auto first = bareEnv("folders");
        const auto second = bareEnv("folders");
        // Both launches have the same app id, so their folders must differ by launch, or the end
        // of the first would remove the files of the second.
        const QString firstFolder = first->getSandbox()->dataPath();
        const QString kept = home.write(second->getSandbox()->dataPath() + "/kept", "x");
        const QString outside = home.write("outside/precious", "x");
        // A hidden file deep in the folder is missed by a plain directory listing and would keep
        // the folder from being removed.
        home.write(firstFolder + "/deep/.hidden", "x");
        // The clean-up has to delete a link as a link. Following it would delete the file outside.
        QVERIFY(QFile::link(home.path("outside"), firstFolder + "/deep/link"));
        const QString logFolder = QString(firstFolder).replace("/temp", "/log");
        // The log folder itself becomes a link. rmdir removes empty folders only, so this step
        // also needs the log folder to be unused so far.
        QVERIFY(QDir().rmdir(logFolder) && QFile::link(home.path("outside"), logFolder));

        first.reset();
        QVERIFY(!QFileInfo::exists(firstFolder));
        // exists() would follow the link and answer for its target, so the link itself is asked
        // for.
        QVERIFY(!QFileInfo(logFolder).isSymLink());
        QVERIFY(QFileInfo::exists(kept));
        QVERIFY(QFileInfo::exists(outside));
    }

    // Each temporary environment ends with its statement, so the value in the second line comes
    // from storage and not from memory. The key with "../" must not reach into the values of
    // another app.
    void appsDoNotSeeEachOthersValues()
    {
        bareEnv("mine")->getSandbox()->setValue("key", "välue");
        QCOMPARE(bareEnv("mine")->getSandbox()->value("key").toString(), "välue");
        QCOMPARE(bareEnv("theirs")->getSandbox()->value("key", 7).toInt(), 7);
        QVERIFY(!bareEnv("theirs")->getSandbox()->value("../mine/key").isValid());
    }

    /// The bounds of the values, for an app's own code: pages meet them through the same sandbox.
    void appValuesAreBounded()
    {
        const auto env = bareEnv("bounded");
        AppFrameWork::IKAppSandbox *sandbox = env->getSandbox();
        const QString before = TestHome::current().read("plugins.ini");
        QVERIFY(!sandbox->setValue("bytes", QByteArray(KVeySandbox::MaxValueSize + 1, 'b')));
        QVERIFY2(sandbox->errorString().startsWith("a value may take at most 1 MiB"),
                 qPrintable(sandbox->errorString()));
        // The list holds 524289 characters, half the limit and one more, and is still too large:
        // text in a list takes about two bytes a character. The plain string stored below has
        // almost twice as many and fits.
        QVERIFY(!sandbox->setValue("list", QStringList{QString(KVeySandbox::MaxValueSize / 2 + 1, u'l')}));
        // A refused value leaves the stored file as it was, byte for byte.
        QCOMPARE(TestHome::current().read("plugins.ini"), before);

        // Exactly the limit is allowed, and a success clears the error of the refusals before it.
        QVERIFY(sandbox->setValue("bytes", QByteArray(KVeySandbox::MaxValueSize, 'b')));
        QVERIFY(sandbox->errorString().isEmpty());
        // 1048576 and 1048560 bytes make 2097136, 16 short of 2 MiB. What is left is too little
        // for even a small number with its key.
        QVERIFY(sandbox->setValue("more", QString(KVeySandbox::MaxValueSize - 16, 'm')));
        QVERIFY(!sandbox->setValue("count", 1));
        QVERIFY2(sandbox->errorString().startsWith("an app may keep at most 2 MiB"),
                 qPrintable(sandbox->errorString()));
        QVERIFY(!sandbox->value("count").isValid());
        // The total is counted per app, so another one can still store its value.
        QCOMPARE(bareEnv("other")->getSandbox()->setValue("count", 1), true);
    }

    void logIsBufferedAndFlushed()
    {
        // The id and the number 5 are the same as those given to the logs below, so this is the
        // folder that they write to.
        const QDir folder(LaunchFolders("logged", 5).logFolder());
        const auto contents = [&] {
            // A new QDir is made for each reading, because a QDir keeps the listing that it has
            // read once.
            return TestHome::current().read(folder.filePath(QDir(folder.path()).entryList(QDir::Files).value(0)));
        };
        // Without output the folder is still made, but no file in it.
        KVeyAppLog("logged", KVeyAppLog::NoOutput, 5).fatal("dropped");
        QVERIFY(folder.exists() && folder.isEmpty());
        {
            KVeyAppLog log("logged", KVeyAppLog::WriteToFile, 5);
            log.warning("short");
            QVERIFY(contents().isEmpty());
            // The 100 letters take 200 bytes in UTF-8 and push the buffered warning into the file.
            // The pattern matches from start to end, so the long line itself must still be
            // waiting.
            log.debug(QString(100, u'é'));
            QVERIFY(QRegularExpression(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d:\d{3}\]\[Warning\]: short\n$)")
                        .match(contents())
                        .hasMatch());
        }
        // The rest is written when the log is destroyed at the end of the block.
        QVERIFY(contents().endsWith("éé\n"));
    }

    void logWritesNoControl()
    {
        const QDir folder(LaunchFolders("controlled", 5).logFolder());
        {
            // The block ends the log, and so flushes it, before the file is read.
            KVeyAppLog log("controlled", KVeyAppLog::WriteToFile, 5);
            for (const ControlText &control : controlTexts())
                log.warning(control.text);
        }
        const QByteArray lines = TestHome::current().read(folder.filePath(folder.entryList(QDir::Files).value(0)));
        QVERIFY2(rawControlIn(lines).isEmpty(), qPrintable(rawControlIn(lines)));
        // A control character appears in its visible form, and the newline directly after it shows
        // that one message stays one line.
        for (const ControlText &control : controlTexts())
            QVERIFY2(QString::fromUtf8(lines).contains("[Warning]: " + control.shown + '\n'), control.name);
    }

    // The row's name is the source given to the environment. An empty one gives the short tag; the
    // others are cut at underscores, so public_a_b gives a_b, while public_newpdf_b gives newpdf
    // alone and sheet, with no underscore, gives unknown.
    void businessSource_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("") << "vas__unknown";
        QTest::newRow("home_rightcomponent_x") << "vas__home__pc_biz__unknown";
        QTest::newRow("home_appcenterplus") << "vas__appcenter__pc_biz__unknown";
        QTest::newRow("public_a_b") << "vas__a_b__pc_biz__unknown";
        QTest::newRow("public_newpdf_b") << "vas__newpdf__pc_biz__unknown";
        QTest::newRow("pdfco_tab") << "vas__pdfco__pc_biz__unknown";
        QTest::newRow("sheet_ribbon") << "vas__sheet__pc_biz__unknown";
        QTest::newRow("sheet") << "vas__unknown__pc_biz__unknown";
    }

    void businessSource() { QTEST(bareEnv("biz", QTest::currentDataTag())->getBizSrc({}), "tag"); }

    void propertiesDescribeTheApp()
    {
        // The second argument holds the start parameters. openappname replaces the app's name
        // there, and sessionId is later asked for as session.
        const RunningApp app(TestPackage("described").native().app({{"withtitlebar", true}, {"singleton", true}}),
                             {{"sessionId", "abc"}, {"openappname", "Renamed"}});
        KAppRuntimeEnv *env = app.env();
        QCOMPARE(env->getAppInfo().appName, "Renamed");
        QCOMPARE(env->startParams().value("singleton"), true);
        QCOMPARE(env->queryProperty("session").toString(), "abc");
        QCOMPARE(env->queryProperty("IsWebAppType"), false);
        QCOMPARE(env->queryProperty("can_resize"), false);
        QCOMPARE(env->queryProperty("titlebarInfo"), true);
        QCOMPARE(env->queryProperty("pageType"), -1);
        QCOMPARE(env->queryProperty("AppFramework_PluginVer").toString(), "1.0.0.0");
        // A property that was not given is an invalid variant, which callers can tell from an
        // empty or zero value.
        QVERIFY(!env->queryProperty("skin").isValid());
    }

    void everyEnglishTranslationIsShown()
    {
        // en_US holds the texts that read otherwise than their source, and the framework's translators, in the order
        // in which it installs them, must give each one: none may be missing or hidden behind another.
        const QDir folder(TestPaths::source("res/translations/en_US"));
        const QFileInfoList files = folder.entryInfoList({"*.ts"});
        // Without this, a wrong folder would give an empty list and a test that passes without
        // comparing anything.
        QVERIFY(!files.isEmpty());
        for (const QFileInfo &file : files) {
            QFile ts(file.filePath());
            QVERIFY(ts.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&ts);
            // In a .ts file the context's name comes before its messages, and the source before
            // its translation, so the values last read are those that belong to the translation at
            // hand.
            QByteArray context;
            QByteArray source;
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                if (xml.name() == QLatin1String("name"))
                    context = xml.readElementText().toUtf8();
                else if (xml.name() == QLatin1String("source"))
                    source = xml.readElementText().toUtf8();
                else if (xml.name() == QLatin1String("translation"))
                    QCOMPARE(QCoreApplication::translate(context, source), xml.readElementText());
            }
            // The loop also ends when the reader meets an error, so a broken file would otherwise
            // pass with the rest of it unread.
            QVERIFY2(!xml.hasError(), qPrintable(file.fileName() + ": " + xml.errorString()));
        }
    }

    // A number, or a text that is one, is used as it stands; other kinds give the default. Plain
    // conversion would not do: true would become 1 ms, and null would become 0, which asks for no
    // limit.
    void loadTimeoutFromTheMetadata_data()
    {
        QTest::addColumn<QJsonObject>("meta");
        QTest::addColumn<int>("timeoutMs");
        QTest::newRow("none") << QJsonObject{} << int(KWebPage::DefaultLoadTimeoutMs);
        QTest::newRow("a number") << QJsonObject{{"loadTimeoutInterval", 2500}} << 2500;
        QTest::newRow("the text of one") << QJsonObject{{"loadTimeoutInterval", "2500"}} << 2500;
        // As the app asks: a page that may take as long as it needs.
        QTest::newRow("zero") << QJsonObject{{"loadTimeoutInterval", 0}} << 0;
        QTest::newRow("a text of no number")
            << QJsonObject{{"loadTimeoutInterval", "soon"}} << int(KWebPage::DefaultLoadTimeoutMs);
        QTest::newRow("true") << QJsonObject{{"loadTimeoutInterval", true}} << int(KWebPage::DefaultLoadTimeoutMs);
        QTest::newRow("null") << QJsonObject{{"loadTimeoutInterval", QJsonValue::Null}}
                              << int(KWebPage::DefaultLoadTimeoutMs);
    }

    // What reaches every container of the app's pages.
    void loadTimeoutFromTheMetadata()
    {
        QFETCH(QJsonObject, meta);
        const RunningApp app(TestPackage("timed").native().meta(meta));
        QTEST(app.env()->queryProperty("loadTimeoutInterval").toInt(), "timeoutMs");
    }

    void stagesFollowTheLaunchAndTheClose()
    {
        using Stage = KAppRuntimeEnv::Stage;
        // The stage changes are counted at the end, so the log has to start empty.
        TestHome::current().clearRecords();
        const RunningApp app(TestPackage("staged").native());
        // The environment is deleted once the app has quit, and the guarded pointer then turns
        // null, which is what the wait below looks for.
        const QPointer<KAppRuntimeEnv> env = app.env();
        QTRY_COMPARE(env->stage(), Stage::Running);
        {
            // The probe refuses while it lives. The block ends it, so that it takes no part in the
            // real close.
            const EventProbe refuser(env, "QueryClose");
            QVERIFY(!env->queryClose({}));
            QCOMPARE(env->stage(), Stage::Running);
        }
        // The stage changes at once, but the environment is deleted later, from the event loop.
        env->notifyAppQuit();
        QCOMPARE(env->stage(), Stage::Closing);
        QTRY_VERIFY(!env);

        const QString log = TestHome::current().log();
        int at = 0;
        for (const char *step :
             {"from: made, to: container", "from: container, to: loading", "from: loading, to: running",
              "from: running, to: closing", "from: closing, to: ended"}) {
            // The search goes on from where the last step was found, so the steps must also appear
            // in this order.
            at = log.indexOf("App stage changed. appId: staged, " + QString(step), at);
            QVERIFY2(at >= 0, step);
        }
        // Five changes and no more: the refused close left no trace, so the stage stayed at
        // running instead of going to closing and back.
        QCOMPARE(log.count("App stage changed."), 5);
    }
};

QUORVANE_TEST_MAIN(TestRuntime)
#include "tst_runtime.moc"
