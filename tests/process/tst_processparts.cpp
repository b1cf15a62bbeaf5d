#include "infrastructure/process/kapplicationclientproxy.h"
#include "infrastructure/process/kcmdlineparser.h"
#include "infrastructure/process/prereadthread.h"
#include "infrastructure/runtime/kframeworkenv.h"
#include "os/preread.h"
#include "support/testmain.h"
#include "support/testpackage.h"
#include "tuzlite/appframework/appstartinfo.h"
#include "tuzlite/apps/kappmgr.h"
#include "tuzlite/apps/kappobj.h"
#include "tuzlite/apps/kpluginmanager.h"
#include "vorn/process/commandline.h"
#include "window/web/kwebclientwidget.h"
#include "window/web/webclientfactory.h"

#include <QScreen>
#include <QSignalSpy>

using Options = QMap<QString, QString>;

class TestProcessParts : public QObject
{
    Q_OBJECT

private slots:
    void commandLinesSplitAndJoin_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("blanks") << " a \t b " << QStringList{"a", "b"};
        QTest::newRow("quotes") << R"(/k="a b" "" c)" << QStringList{"/k=a b", "", "c"};
        QTest::newRow("plain backslashes") << R"(a\\b\ c)" << QStringList{R"(a\\b\)", "c"};
        QTest::newRow("escaped quote") << R"(a\\\"b c)" << QStringList{R"(a\"b)", "c"};
        QTest::newRow("backslash before the closing quote") << R"("a b\\" c)" << QStringList{R"(a b\)", "c"};
        QTest::newRow("unclosed quote") << "\"a b\nc" << QStringList{"a b\nc"};
    }

    void commandLinesSplitAndJoin()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, arguments);
        QCOMPARE(vorn::commandline::split(line), arguments);
        QCOMPARE(vorn::commandline::split(vorn::commandline::join(arguments)), arguments);
    }

    void options_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<Options>("options");
        QTest::newRow("the last one wins") << "p /Key=A -KEY:B" << Options{{"key", "B"}};
        QTest::newRow("short") << "p /a= /ab= /flag" << Options{{"a=", ""}, {"ab", ""}, {"flag", ""}};
        QTest::newRow("equals before colon") << "p /a:b=c=d" << Options{{"a:b", "c=d"}};
        QTest::newRow("a word ends them") << "p /id=x plain /src=y" << Options{{"id", "x"}};
        QTest::newRow("no program") << "/id=x" << Options{{"id", "x"}};
    }

    void options()
    {
        QFETCH(QString, line);
        KCmdLineParser parser;
        QVERIFY(parser.parse(line, true));
        QTEST(parser.options(), "options");
    }

    void startInfo()
    {
        AppFrameWork::AppStartInfo info;
        info.appName = "kept";
        QVERIFY(!startInfoFromCommandLine(" ", info));
        QVERIFY(startInfoFromCommandLine("p /APPID=x /src=y /file=a|b||c", info));
        QCOMPARE((QStringList{info.appId, info.src, info.appName}), (QStringList{"x", "y", "kept"}));
        QCOMPARE(info.files, (QStringList{"a", "b", "c"}));
        QCOMPARE(info.params.keys(), (QStringList{"appid", "file", "src"}));
    }

    void prereadServesOneRequest_data()
    {
        QTest::addColumn<QString>("appList");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("listed") << "other;NOTES2" << QStringList{"app.json", "deepest", "meta.json"};
        QTest::newRow("not listed") << "other" << QStringList();
    }

    void prereadServesOneRequest()
    {
        QFETCH(QString, appList);
        const QString deep = QString("d/").repeated(15);
        const TestPackage package = TestPackage("notes")
                                        .file("sub/__ATTR.plg", "x")
                                        .file("download.7z", "x")
                                        .file(deep + "deepest", "x")
                                        .file(deep + "d/too-deep", "x");
        QFile::link(package.folder(), package.folder() + "/loop");

        QStringList files;
        PrereadThread thread(appList, [&files](const std::filesystem::path &path) {
            if (os::prereadFile(path))
                files << path.filename().c_str();
        });
        QVERIFY(thread.request("notes", package.folder()));
        QVERIFY(!thread.request("other", package.folder()));
        thread.wait();
        files.sort();
        QTEST(files, "files");
    }

    void draggingRestoresAMaximizedWindow_data()
    {
        const int screen = QGuiApplication::primaryScreen()->size().width();
        QTest::addColumn<int>("mouseX");
        QTest::addColumn<int>("left");
        QTest::newRow("left") << 100 << 0;
        QTest::newRow("middle") << 700 << 300;
        QTest::newRow("right") << screen - 100 << screen - 800;
    }

    void draggingRestoresAMaximizedWindow()
    {
        QFETCH(int, mouseX);
        QFETCH(int, left);
        QWidget window(nullptr, Qt::FramelessWindowHint);
        QWidget popup(&window, Qt::Window);
        popup.setProperty(KClientSvrProxy::subOwnedWindowFlagPropName(), true);
        window.setGeometry(50, 50, 800, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showMaximized();
        QTRY_VERIFY(window.width() > 800);

        QCursor::setPos(mouseX, 10);
        KApplicationClientProxy().moveOwnerWindow(&popup, {5, 5});
        QTRY_COMPARE(window.geometry(), QRect(left, 0, 800, 400));
    }

    void theHighestVersionIsTheInstalledOne()
    {
        TestPackage("a_b");
        TestPackage("a_b_1.9.0.0");
        TestPackage("a_b_c_3.0.0.0");
        const TestPackage highest = TestPackage("a_b_1.10.0.0").app({{"x", QJsonObject{{"y", 7}}}});

        const KAppObj *app = KAppMgr::getInstance()->getApp("a_b");
        QCOMPARE(app->folder(), highest.folder());
        QCOMPARE(app->value("x.y", 1), QVariant(7));
        QCOMPARE(app->value("x.y.z", 1), QVariant(1));
        QCOMPARE(KPluginManager::getInstance()->getPlugin("a_b")->getProp("version"), QVariant("1.10.0.0"));
    }

    void theManagerAnswersLaterAndLoadsOnce()
    {
        TestPackage("growing_1.0.0.0");
        KAppMgr manager;
        const QPointer<KAppObj> old = manager.getApp("growing");
        QSignalSpy loaded(&manager, &KAppMgr::loadFinished);
        QString finishedTask;
        connect(&manager, &KAppMgr::updateAppConfigFinished, this, [&](const QString &id) { finishedTask = id; });

        manager.init();
        manager.init();
        const TestPackage update("growing_2.0.0.0");
        const QString task = manager.updateAppConfig(AppMgr::TaskType::Apps, QStringList("growing"));
        QVERIFY(!task.isEmpty() && finishedTask.isEmpty());
        QTRY_COMPARE(finishedTask, task);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(manager.getApp("growing")->folder(), update.folder());
        QVERIFY(old);
    }

    // Last, because a process stays independent.
    void theProcessWideWebClientIsRebuiltOnceGone()
    {
        KFrameworkEnv::instance().markIndependent();
        QWidget window;
        KWebClientWidget *client = createWebClientWidget(&window, {});
        QCOMPARE(createWebClientWidget(&window, {}), client);
        delete client;
        client = createWebClientWidget(&window, {});
        QCOMPARE(window.findChild<KWebClientWidget *>(), client);
    }
};

QUORVANE_TEST_MAIN(TestProcessParts)
#include "tst_processparts.moc"
